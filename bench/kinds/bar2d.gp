# gnuplot's side: bars at x values of a tab-separated file, x from column 1 and the bar value
# from column 2, solid boxes half a unit wide with a border, both axes 0..100, grid, no key.
#   gnuplot -c bar2d.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; S = int(ARG2); FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
set style fill solid 1.0 border -1
set boxwidth 0.5
unset key
set xrange [0:100]
set yrange [0:100]
set grid
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    plot DATA using 1:2 with boxes
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
