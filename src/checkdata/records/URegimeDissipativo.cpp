/*
 * Reduces the building's code to one storey's regime by a fixed order of tests: the assessment
 * flag wins over both rules that give 0.
 */
#include "checkdata/records/URegimeDissipativo.h"

namespace checkdata {

uint8_t RegimeDissipativoPiano(const TDatiRegime& d, int piano, bool testDuttilita)
{
    uint8_t r = d.ComportamentoDissipativo;
    if (d.Valutazione)
        return r;
    if (d.ConsSovrastruZona4 && d.PianoMaxIso != 0 && piano >= d.PianoMaxIso)
        r = 0;
    if (testDuttilita && (d.CodiceNorma == vantor::TNormativa::DM2008 || d.CodiceNorma == vantor::TNormativa::DM2018) && d.ClasseDuttilita == 4)
        return 0;
    return r;
}

} // namespace checkdata
