/*
 * Fills, saves and loads the snow record as a raw byte image. Loading picks the layout from the
 * file's size, sends a 96-byte image through convertiArchivioNeve, and passes either result
 * through Plausibile before the caller's record is touched. Saving writes the struct's memory
 * directly, so the packed member order is the file format.
 */
#include "modules/neve/Carneve_struttdati.h"

#include <cmath>
#include <cstring>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace neve {

void NuoviDatiNeve(TNeve& n)
{
    n.Normativa = 3;
    n.TipoCopertura = 1;
    n.PesoNeve = 1000;
    n.Alfa1 = n.Alfa2 = n.Quota = n.H = n.L = n.D = n.B1 = n.B2 = 0;
    // -1 means no zone under code 3, set above; 0 would select a real zone there.
    n.Zona = -1;
    n.Ris1 = n.Ris2 = n.Ris3 = n.Ris4 = n.Ris5 = n.Ris6 = 0;
    n.TipoCoperturaNTC = 1;
    n.CoeffTermico = 1.0f;
    n.Esposizione = 2;
    n.PeriodoRitorno = 50;
    n.HParapetto = 0;
}

void SalvaFileNeve(const std::filesystem::path& file, const TNeve& n)
{
    vantor::SalvaFileSicuro(file, &n, sizeof n);
}

TNeve convertiArchivioNeve(const uint8_t (&v)[DimensioneNeveOld])
{
    // The older record is the current one up to the return period (offset
    // 84) without the drift length and the sliding flag.
    TNeve n;
    // The 88 bytes end right after PeriodoRitorno (offset 84 plus 4); the last 8 of the old image
    // are dropped.
    std::memcpy(static_cast<void*>(&n), v, 88);
    n.Ls = 0;
    n.NeveImpedita = 0;
    if (n.PeriodoRitorno == 50)
        n.PeriodoRitorno = 200;
    return n;
}

namespace {

bool Finito(float v) { return std::isfinite(v); }

// Codes, shapes, zone and exposure out of their lists, or numbers that are
// not numbers, mean the bytes are not a snow record.
bool Plausibile(const TNeve& n)
{
    if (n.Normativa < 1 || n.Normativa > 3)
        return false;
    // Both shape fields must be in range whichever code is selected, so the unused one needs a
    // valid value too.
    if (n.TipoCopertura < 1 || n.TipoCopertura > 8 || n.TipoCoperturaNTC < 1 || n.TipoCoperturaNTC > 8)
        return false;
    // The zone range spans all codes together: -1 comes from code 3, and the check does not depend
    // on Normativa.
    if (n.Zona < -1 || n.Zona > 3 || n.Esposizione < 1 || n.Esposizione > 3 || n.NeveImpedita > 1)
        return false;
    for (float v : {n.Alfa1, n.Alfa2, n.Quota, n.H, n.L, n.D, n.B1, n.B2, n.PesoNeve, n.Ris1, n.Ris2, n.Ris3, n.Ris4,
                    n.Ris5, n.Ris6, n.Ris7, n.CoeffTermico, n.HParapetto, n.Ls})
        if (!Finito(v))
            return false;
    return true;
}

} // namespace

void LeggiFileNeve(const std::filesystem::path& file, TNeve& n)
{
    std::vector<uint8_t> dati;
    try {
        dati = vantor::CaricaFile(file);
    } catch (const std::exception&) {
        throw vantor::EFileDanneggiato("Impossibile leggere il file del carico neve \"" + file.string() + "\".");
    }
    TNeve letto;
    if (dati.size() == sizeof(TNeve)) {
        std::memcpy(static_cast<void*>(&letto), dati.data(), sizeof letto);
    } else if (dati.size() == DimensioneNeveOld) {
        uint8_t v[DimensioneNeveOld];
        std::memcpy(v, dati.data(), DimensioneNeveOld);
        letto = convertiArchivioNeve(v);
    } else {
        throw vantor::EFileDanneggiato("Il file del carico neve \"" + file.string() + "\" è danneggiato: " +
                                       std::to_string(dati.size()) + " byte invece di 108.");
    }
    if (!Plausibile(letto))
        throw vantor::EFileDanneggiato("Il file del carico neve \"" + file.string() +
                                       "\" è danneggiato: contiene valori non validi.");
    // The only write to the caller's record, after every throw, so a refused file leaves it as it
    // was.
    n = letto;
}

} // namespace neve
