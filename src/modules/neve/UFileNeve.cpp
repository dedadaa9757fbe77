/*
 * Fills, saves and loads the model package's snow record through fixed-size byte images. Loading
 * chooses between the current and the older layout by exact file size, converts the older one, and
 * lets Plausibile accept or refuse the result before the caller's record is replaced.
 */
#include "modules/neve/UFileNeve.h"

#include <cmath>
#include <cstring>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

namespace neve {

void NuoviDatiNeve(TNeve& n)
{
    n.Normativa = 3;
    n.TipoCopertura = 1;
    n.PesoNeve = 1000;
    n.Alfa1 = n.Alfa2 = n.Quota = n.H = n.L = n.D = n.B1 = n.B2 = 0;
    n.Zona = -1;
    // Indices 0 to 5 are the first six results; the seventh, Ris[6], is left alone.
    for (int i = 0; i < 6; ++i)
        n.Ris[i] = 0;
    n.TipoCoperturaNTC = 1;
    n.CoeffTermico = 1.0f;
    n.Esposizione = 2;
    n.PeriodoRitorno = 50;
    n.HParapetto = 0;
}

// Values are not checked here: a record outside the ranges of Plausibile would be written, then
// refused by LeggiFileNeve.
void SalvaFileNeve(const std::filesystem::path& file, const TNeve& n)
{
    const auto img = vantor2::ImmagineDi(n);
    vantor::SalvaFileSicuro(file, img.data(), TNeve::Dimensione);
}

namespace {

// Codes, shapes, zone and exposure out of their lists, or numbers that are
// not numbers, mean the bytes are not a snow record.
bool Plausibile(const TNeve& n)
{
    if (n.Normativa < 1 || n.Normativa > 3)
        return false;
    if (n.TipoCopertura < 1 || n.TipoCopertura > 8 || n.TipoCoperturaNTC < 1 || n.TipoCoperturaNTC > 8)
        return false;
    if (n.Zona < -1 || n.Zona > 3 || n.Esposizione < 1 || n.Esposizione > 3 || n.NeveImpedita > 1)
        return false;
    // Floats are tested only for NaN and infinity; a negative length or angle passes.
    for (float v : {n.Alfa1, n.Alfa2, n.Quota, n.H, n.L, n.D, n.B1, n.B2, n.PesoNeve, n.CoeffTermico, n.HParapetto,
                    n.Ls})
        if (!std::isfinite(v))
            return false;
    for (float v : n.Ris)
        if (!std::isfinite(v))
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
        // Whatever the load failure, callers get this one exception type, as for damaged contents.
        throw vantor::EFileDanneggiato("Impossibile leggere il file del carico neve \"" + file.string() + "\".");
    }
    TNeve letto;
    // The size must match exactly, which also keeps the fixed-length copies below within dati.
    if (dati.size() == TNeve::Dimensione) {
        vantor::TImmagineByte<TNeve::Dimensione> img;
        std::memcpy(img.data(), dati.data(), TNeve::Dimensione);
        letto = vantor2::DaImmagine<TNeve>(img);
    } else if (dati.size() == nubrel::TNeveOld::Dimensione) {
        nubrel::TNeveOld vecchio;
        std::memcpy(vecchio.Byte.data(), dati.data(), nubrel::TNeveOld::Dimensione);
        // The period is changed in the old image before conversion, so a stored 50 reaches letto
        // from 200, while 100 goes through unchanged.
        if (vecchio.PeriodoRitorno() == 50)
            vecchio.setPeriodoRitorno(200);
        letto = nubrel::convertiArchivioNeve(vecchio);
    } else {
        throw vantor::EFileDanneggiato("Il file del carico neve \"" + file.string() + "\" è danneggiato: " +
                                       std::to_string(dati.size()) + " byte invece di 108.");
    }
    if (!Plausibile(letto))
        throw vantor::EFileDanneggiato("Il file del carico neve \"" + file.string() +
                                       "\" è danneggiato: contiene valori non validi.");
    n = letto;
}

} // namespace neve
