// The JPEG writer's block coding compiled for processors with AVX2 (eight blocks per vector
// instead of four pairs) and BMI1, BMI2 and LZCNT; jpeg_writer.cpp uses it where the processor
// has them (jpegAvx2Usable).
#define ZK_JPEG_BLOCKS_ISA avx2
#include "jpeg_blocks.cpp"
