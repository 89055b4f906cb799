# gnuplot's side: an arrow with a filled head per line of a tab-separated file, at the line's
# number and the value of column 1, as long as column 2 says (the largest about 30 points)
# and turned by column 3 in degrees, y axis 0..100, no key.
#   gnuplot -c vector.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
unset key
stats DATA using 1 nooutput
N = STATS_records
set xrange [-1:N]
set yrange [0:100]
# 30 points in axis units across and up.
ux = (N + 1) * 30.0 / W
uy = 100 * 30.0 / H
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    plot DATA using 0:1:($2/94.0*cos($3*pi/180)*ux):(-$2/94.0*sin($3*pi/180)*uy) with vectors filled head
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
