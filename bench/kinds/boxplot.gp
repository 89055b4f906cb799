# gnuplot's side: box plots of a tab-separated file, one filled box per column with whiskers and
# outliers, y 0..100, grid, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c boxplot.gp DATA NSERIES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; S = int(ARG2)
set datafile separator "\t"
set style data boxplot
set style boxplot outliers pointtype 7
set style fill solid 1.0 border -1
set boxwidth 0.5
unset key
set xrange [0.5:S+0.5]
set yrange [0:100]
set grid
PLOT = 'plot for [c=1:S] DATA using (c):c'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
