# SPDX-License-Identifier: GPL-3.0-or-later
# configure_file for a file made during the build: cmake -Din=<file> -Dout=<file> -D<variable>=... -P configure.cmake
configure_file(${in} ${out} @ONLY)
