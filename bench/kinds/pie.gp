# gnuplot's side: a pie of a tab-separated file, one slice per line drawn as a filled circle
# sector with a border, each in a colour of its own, the circle as large as the page allows.
#   gnuplot -c pie.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
stats DATA using 1 nooutput
total = STATS_sum
set size ratio -1
unset border; unset tics; unset key
set xrange [-1:1]; set yrange [-1:1]
set style fill solid 1.0 border -1
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    done = 90.0; slice = 0
    plot DATA using (0):(0):(1):(from = done):(done = done + 360.0 * $1 / total):(slice = slice + 1) \
         with circles lc variable
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
