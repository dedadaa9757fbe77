#pragma once
// The bar record of the beam lines: every line of ".Travate" laid once
// (CreaFerriTravata) after the checks, and its bars kept in the working
// file ".FerriTravate", so that the elevation, its sections, the rebar
// schedule and through it the bills read the same bars instead of laying
// the line again each on its own. Bars the user edited in the rebar editor
// stay in their own file and come first where they exist.
//
// The record is removed whenever the lines or their spans change (a check
// run, the lines built again, an edit saved), and laid again by the first
// reader that finds none; a record written for other line or span files
// (their size and last write differ) is laid again too.
//
// File: version (int32, 1), line count N (int32, as many as ".Travate"
// holds), the size and last write time (ns) of ".Travate" and ".Campate"
// (four int64, -1 for a missing file), then per line: laid flag byte, bars-asked flag byte, the reason it could not be laid
// (AnsiString, empty when laid), its bar count M (int32) and M bar records
// (ScriviFerroTravata).
#include <string>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

struct TFerriPosatiTravata {
    bool Posata = false;  // the layout ran to its end
    std::string Errore;   // why it did not, the layout's own words
    // The line's check sections ask for longitudinal bars (a line of
    // another material, or one its checks gave no bars, asks none).
    bool BarreRichieste = true;
    std::vector<checkdata::TFerroTravata> Ferri;
};

// Lays every beam line and writes the record; the records in line order.
// The span, wall and line files may be open on the caller: they are left
// as they were found.
std::vector<TFerriPosatiTravata> PosaFerriTravate(const nubrel::TInputMovra& modello);
// The record of every line: the file when it holds the lines ".Travate"
// holds now, else laid now (PosaFerriTravate). Empty without ".Travate".
std::vector<TFerriPosatiTravata> FerriPosatiTravate(const nubrel::TInputMovra& modello);
// The record of line `travata` (from 0); a line the file does not hold is
// a range error.
TFerriPosatiTravata FerriPosatiTravata(const nubrel::TInputMovra& modello, int travata);
// Writes `r` as the record (one entry per line of ".Travate").
void ScriviFerriPosatiTravate(const std::vector<TFerriPosatiTravata>& r);
// Removes the record: the next reader lays the lines again.
void AnnullaFerriPosatiTravate();

// The Italian text of a line whose checked spans ask for bars the layout
// could not lay (`r` not laid, or laid without a longitudinal bar where
// its sections ask some); empty when the line has what it asks. `travata`
// from 0.
std::string ErroreFerriPosatiTravata(const TFerriPosatiTravata& r, int travata, int piano, int telaio);

} // namespace checks
