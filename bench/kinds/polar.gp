# gnuplot's side: the points of a tab-separated file (x in column 1, y in column 2) joined in
# file order into one closed, filled outline on square axes from the origin, with a polar grid.
#   gnuplot -c polar.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
unset key
set size ratio -1
set xrange [-140:140]
set yrange [-140:140]
set grid polar
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    plot DATA using 1:2 with filledcurves closed
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
