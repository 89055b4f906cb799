# gnuplot's side: a histogram of a tab-separated file, the first column's values counted into ten
# classes of 10 from 0 to 100, solid boxes with a border and a line through their tops, grid, no key.
#   gnuplot -c histogram.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; S = int(ARG2); FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
set style fill solid 1.0 border -1
set boxwidth 10
unset key
set xrange [0:100]
set yrange [0:*]
set grid
bin(x) = 10 * floor(x / 10) + 5
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    plot DATA using (bin($1)):(1.0) smooth freq with boxes, \
         DATA using (bin($1)):(1.0) smooth freq with lines lc rgb "black"
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
