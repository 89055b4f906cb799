# gnuplot's side: lines of equal height over scattered points, every line of a tab-separated
# file a point (x, y and height), gridded onto 16 x 16 points and contoured at levels every 10,
# seen from above, no key.
#   gnuplot -c contour.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
unset key
set dgrid3d 16,16
set contour base
set cntrparam levels incremental 10, 10, 90
unset surface
set view map
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    splot DATA using 1:2:3 with lines
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
