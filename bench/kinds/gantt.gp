# gnuplot's side: a Gantt chart of a tab-separated file, each line a task at its line number
# with one bar from column 1 to column 2, half a task's slot high, solid with a border and one
# colour per task in turn, time axis 0..100, grid, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c gantt.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1
set datafile separator "\t"
set style fill solid 1.0 border -1
unset key
stats DATA using 1 nooutput
N = STATS_records
set xrange [0:100]
set yrange [0.5:N + 0.5]
set grid
PLOT = 'plot DATA using (($1 + $2) / 2):($0 + 1):(abs($2 - $1) / 2):(0.25):(int($0) % 8 + 1) with boxxyerror lc variable'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
