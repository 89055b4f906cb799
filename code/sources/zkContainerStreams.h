#ifndef ZK_CONTAINER_STREAMS_H
#define ZK_CONTAINER_STREAMS_H

#include <map>
#include <string>

#include <zkplatform/fmx.h>

class zkInterface;
class zkOutput;

// The drawing call's meeting with container data: which in-memory pictures the devices keep
// for the host, what the container arguments hold, and the result container.

// The formats the devices keep a stream of (PDF and JPEG), keyed by image format id.
void zkSetupOutputStreamInfo(zkplatform::CalcEnv const& env, std::map<long, long>& info);

// 1 when an argument after the script holds none of the eight picture stream types, else 0.
short zkExtractStreams(zkInterface* facade, zkplatform::HostDataList const& args,
                       zkplatform::CalcEnv const& env);

// Appends the drawing's picture streams in output order, then the size entry of the first
// present stream and, when the settings name a file, the file-name entry. Answers the
// host's code of a failed picture addition at once; otherwise the code of the last entry.
short zkAddStreams(zkInterface const* facade, zkplatform::ContainerData& data,
                   zkplatform::CalcEnv const& env);

// The same for `count` streams of an output and a file name (empty: no file-name entry).
short zkAddOutputStreams(zkOutput const& output, long count, std::wstring const& fileName,
                         zkplatform::ContainerData& data);

// The same at the drawing's end: the devices let go of what their streams share with them,
// and the entries take the streams' bytes, which leaves the streams empty.
short zkTakeStreams(zkInterface* facade, zkplatform::ContainerData& data, zkplatform::CalcEnv const& env);
short zkTakeOutputStreams(zkOutput& output, long count, std::wstring const& fileName,
                          zkplatform::ContainerData& data);

#endif
