// The wide export: one CSV table for spreadsheets with a column per chosen measurement. Window-free.
#pragma once

#include "model/report_writer.h"

#include <string>

// Header "wavelength,Acenaphthene 01,...,Unknown", then one row per 0.5 nm over the union of the chosen
// measurements' scan ranges: the wavelength and each measurement's stored absorbance, empty outside its
// range, in the report's number forms. CR LF after every line.
std::string WideReportText(const ExportSelection& selection, const SessionRecord& record);
