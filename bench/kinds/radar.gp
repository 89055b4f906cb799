# gnuplot's side: a spider plot of a tab-separated file, each line one polygon over one spoke
# per column, filled with a border, spokes 0..100, grid, no key.
#   GNUPLOT_LIB=bench/kinds gnuplot -c radar.gp DATA NSPOKES OUTPUTS WIDTH HEIGHT STEM [COUNT [PASSES]]
# charts.gp takes OUTPUTS and what follows it and draws the chart PLOT.
DATA = ARG1; S = int(ARG2)
set datafile separator "\t"
set spiderplot
set style spiderplot fillstyle solid 1.0 border -1
set for [p=1:S] paxis p range [0:100]
set grid spiderplot
unset key
PLOT = 'plot for [c=1:S] DATA using c'
call "charts.gp" ARG3 ARG4 ARG5 ARG6 ARG7 ARG8
