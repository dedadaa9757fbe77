#pragma once
// The coupling-beam phase of the drawing window ("Travi Accoppiamento"): the
// chosen span's coupling beam drawn from its check record and the model
// (section, materials, storey), with the diagonal system its shear check
// designed.
#include "checks/bars/UDistinteFerri.h"
#include "drawings/accoppiamento/UDisegnoTraveAccoppiamento.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
struct TPreferenzeVerifiche;
}

namespace drawings {
struct TRichiestaDisegno;
}

namespace drawings::accoppiamento {

// The drawing input of a coupling-beam span. `avvisi` gets the reason when
// the check found the beam too short or too shallow for the diagonals.
TInpDisegnoTraveAcc DatiDisegnoDaCampata(const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& pref,
                                         const checkdata::TCampata& c, std::vector<std::string>& avvisi);

// The phase's routine: the request's span (r.Campata) drawn with the
// model's data (r.Modello) onto r.Disegno; nothing without them.
void DisegnaFaseTraviAccoppiamento(TRichiestaDisegno& r);
// Registers the phase and the coupling beams' bars as a schedule source
// (also done at start; calling again is harmless).
void RegistraFaseTraviAccoppiamento();
// The bars of every coupling beam of the checked spans as its sheet lists
// them (count, diameter, shape, the length it prints): the schedule's and
// so the bill's source.
std::vector<checks::TFerroTraveAccDistinta> FerriTraviAccoppiamentoDistinta(const nubrel::TInputMovra& m);

} // namespace drawings::accoppiamento
