# gnuplot's side: an arrow with a filled head per line of a tab-separated file, at the line's
# number and the value of column 1, as long as column 2 says (the largest about 30 points)
# and turned by column 3 in degrees, y axis 0..100, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c vector.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; W = int(ARG4); H = int(ARG5)
set datafile separator "\t"
unset key
stats DATA using 1 nooutput
N = STATS_records
set xrange [-1:N]
set yrange [0:100]
# 30 points in axis units across and up.
ux = (N + 1) * 30.0 / W
uy = 100 * 30.0 / H
PLOT = 'plot DATA using 0:1:($2/94.0*cos($3*pi/180)*ux):(-$2/94.0*sin($3*pi/180)*uy) with vectors filled head'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
