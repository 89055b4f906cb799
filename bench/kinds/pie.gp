# gnuplot's side: a pie of a tab-separated file, one slice per line drawn as a filled circle
# sector with a border, each in a colour of its own, the circle as large as the page allows.
#   GNUPLOT_LIB=bench/kinds gnuplot -c pie.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1
set datafile separator "\t"
stats DATA using 1 nooutput
total = STATS_sum
set size ratio -1
unset border; unset tics; unset key
set xrange [-1:1]; set yrange [-1:1]
set style fill solid 1.0 border -1
PLOT = 'done = 90.0; slice = 0; plot DATA using (0):(0):(1):(from = done):(done = done + 360.0 * $1 / total):(slice = slice + 1) with circles lc variable'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
