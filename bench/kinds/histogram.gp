# gnuplot's side: a histogram of a tab-separated file, the first column's values counted into ten
# classes of 10 from 0 to 100, solid boxes with a border and a line through their tops, grid, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c histogram.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; S = int(ARG2)
set datafile separator "\t"
set style fill solid 1.0 border -1
set boxwidth 10
unset key
set xrange [0:100]
set yrange [0:*]
set grid
bin(x) = 10 * floor(x / 10) + 5
PLOT = 'plot DATA using (bin($1)):(1.0) smooth freq with boxes, DATA using (bin($1)):(1.0) smooth freq with lines lc rgb "black"'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
