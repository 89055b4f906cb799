# gnuplot's side: a Gantt chart of a tab-separated file, each line a task at its line number
# with one bar from column 1 to column 2, half a task's slot high, solid with a border and one
# colour per task in turn, time axis 0..100, grid, no key.
#   gnuplot -c gantt.gp DATA NSERIES FORMAT WIDTH HEIGHT OUTFILE [COUNT]    FORMAT: png, pdf or svg
DATA = ARG1; FMT = ARG3; W = int(ARG4); H = int(ARG5); OUT = ARG6
COUNT = (ARGC >= 7) ? int(ARG7) : 1
if (FMT eq "png") { set terminal pngcairo size W,H }
if (FMT eq "pdf") { set terminal pdfcairo size W/72.0, H/72.0 }
if (FMT eq "svg") { set terminal svg size W,H }
set datafile separator "\t"
set style fill solid 1.0 border -1
unset key
stats DATA using 1 nooutput
N = STATS_records
set xrange [0:100]
set yrange [0.5:N + 0.5]
set grid
t0 = time(0.0)
do for [i=1:COUNT] {
    set output OUT
    plot DATA using (($1 + $2) / 2):($0 + 1):(abs($2 - $1) / 2):(0.25):(int($0) % 8 + 1) \
         with boxxyerror lc variable
    unset output
}
if (COUNT > 1) { print sprintf("gnuplot %s: %d charts, %.3f ms per chart", FMT, COUNT, 1000*(time(0.0)-t0)/COUNT) }
