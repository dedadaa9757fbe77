#pragma once
// The written check of one span of a timber-concrete composite floor, line
// by line as the results window shows it (and the floor report prints it):
// the outcomes of all spans and of the span, the design data, the checks
// at t = 0 and at t = ∞, the deflections. Each line carries its style,
// colour and the empty lines that follow it.
#include <string>
#include <vector>

#include "modules/pendrel/Pdl_DatiInput.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace pendrel {

enum class TColoreRiga { Nero, Verde, Rosso, Blu, BluNotte };

// Style codes: 0 regular, 1 italic, 2 bold, 3 underlined, 4 italic and
// underlined, 5 bold and underlined.
// A factor line whose check met no demand (no sagging moment for the
// slab's edges and the beam's bending, no shear, no force on the
// connector) ends at its caption, black, and says so: the window writes
// the factor as the building's result windows show one without demand.
// So do the outcome lines of a span, or of all spans, where no check met
// a demand: no "VERIFICATA" and no factor for a check never made.
struct TRigaTesto {
    std::string Testo;
    int Stile = 0;
    TColoreRiga Colore = TColoreRiga::Nero;
    int RigheVuote = 0;
    bool SenzaDomanda = false;
    bool operator==(const TRigaTesto&) const = default;
};

// The number text of the check texts: `decimali` decimals, mode 0 fixed,
// mode 1 with an exponent ("4.51E+12"); "non numerico" for a value that is
// no finite number.
std::string TestoNumeroLegnoCls(double v, int decimali, int modo = 0);

// The lines of span s (from 0) of the floor's output; nothing when s is
// outside the t = 0 span list, save for an output without spans (empty or
// damaged), whose heading and two overall outcomes say that no span was
// checked. A deflection without displacement is a factor line without
// demand as the others.
std::vector<TRigaTesto> TestoVerificaLegnoCls(const Tpdl_DatiInput_ProgTCont& in,
                                              const quarnet::Tpdl_Dati_Output_ProgTCont& out, int s);

} // namespace pendrel
