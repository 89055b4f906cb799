# The charts of a kind's gnuplot side, called at the end of its script once PLOT, the command
# that draws the chart, is set (gnuplot finds this file through GNUPLOT_LIB):
#   gnuplot -c KIND.gp DATA COLUMNS OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# calls  call "charts.gp" OUTPUTS WIDTH HEIGHT STEM COUNT PASSES  (the last two may be empty).
# OUTPUTS: the words png, pdf, svg (STEM.png, STEM.pdf, STEM.svg) and page (a raster page of
# the same size, STEM-page.png), each drawn in turn for every chart. With COUNT > 1 each of
# PASSES passes draws COUNT charts and prints "... N charts, <ms> ms per chart".
OUTPUTS = ARG1; W = int(ARG2); H = int(ARG3); STEM = ARG4
COUNT = (ARG5 eq "") ? 1 : int(ARG5)
PASSES = (ARG6 eq "") ? 1 : int(ARG6)
TERMINAL_png = 'set terminal pngcairo size W,H'
TERMINAL_page = TERMINAL_png
TERMINAL_pdf = 'set terminal pdfcairo size W/72.0, H/72.0'
TERMINAL_svg = 'set terminal svg size W,H'
FILE_png = STEM.'.png'
FILE_page = STEM.'-page.png'
FILE_pdf = STEM.'.pdf'
FILE_svg = STEM.'.svg'
# One output keeps its terminal for all charts, as a plain script would.
ONE = words(OUTPUTS) == 1
if (ONE) { eval value('TERMINAL_'.OUTPUTS) }
do for [pass=1:PASSES] {
    t0 = time(0.0)
    do for [i=1:COUNT] {
        do for [output in OUTPUTS] {
            if (!ONE) { eval value('TERMINAL_'.output) }
            set output value('FILE_'.output)
            eval PLOT
            unset output
        }
    }
    if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", OUTPUTS, COUNT, 1000*(time(0.0)-t0)/COUNT) }
}
