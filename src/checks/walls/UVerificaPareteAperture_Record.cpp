// The pier fields the wall record keeps for a wall with openings: the codes
// of the user's limits and of the code's rules, the edge ties and the
// vertical bands written and read back, the user's limits from the storey
// preferences and the base storey of a wall stack. A part of the
// wall-with-openings check (UVerificaPareteAperture).
#include "checks/walls/UVerificaPareteAperture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <numbers>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/walls/UVerificaPareteAperture_Comune.h"

namespace checks {

// The four codes arrive as vertical diameter, vertical spacing, horizontal diameter, horizontal
// spacing, the order in which CodiciLimitiUtenteMaschio returns them. The two methods must change
// together.
void ScriviCodiciLimitiUtenteMaschio(uint8_t* e, bool nuovo, const std::array<uint8_t, 4>& codici)
{
    if (nuovo) {
        uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        cod[ByteProgParete::FiVertUtente] = codici[0];
        cod[ByteProgParete::PassoVertUtente] = codici[1];
        cod[ByteProgParete::FiOrizUtente] = codici[2];
        cod[ByteProgParete::PassoOrizUtente] = codici[3];
        return;
    }
    // The other layout keeps the codes as four adjacent bytes in the first section's piece entry.
    // The marker that the reader asks for is not written here, so the codes read back only where
    // that entry carries MarcaMaschio.
    std::memcpy(e + PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::CodiciUtente, codici.data(), 4);
}

// Takes no layout flag: the codes go to the design outcome bytes of the element in every case.
void ScriviCodiciNormaMaschioAperture(uint8_t* e, const TRisultatoProgettoMaschioAperture& p)
{
    uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    // CodLimiti can hold other codes too; just the diameter one belongs to this byte, and any
    // other value clears it to 0.
    cod[ByteProgParete::FiVertNorma] = p.CodLimiti == CodVerticaliDiametro ? CodVerticaliDiametro : 0;
    cod[ByteProgParete::FiLegature] = p.Legature.CodDiametro;
    cod[ByteProgParete::NumLegature] = p.Legature.CodNumero;
}

// The base offset depends on the layout, so `nuovo` must be the same here and in
// BordiMaschioDaRecord, or the block is read from the wrong bytes.
void ScriviBordiMaschioAperture(uint8_t* e, bool nuovo, const TInfittimentoBordiPareteCA& b)
{
    ScriviBloccoInfittimentoBordi(b, e + (nuovo ? BordiMaschioAperture::BaseNuovo : BordiMaschioAperture::BaseRegolare));
}

TInfittimentoBordiPareteCA BordiMaschioDaRecord(const uint8_t* e, bool nuovo)
{
    return LeggiBloccoInfittimentoBordi(e + (nuovo ? BordiMaschioAperture::BaseNuovo
                                                   : BordiMaschioAperture::BaseRegolare));
}

// The four strains are kept as singles, so they read back at single precision; one that is not
// finite is stored as 0.
void ScriviDeformazioniMaschioAperture(uint8_t* e, const TRisultatoSezionePareteCA& r)
{
    using namespace DeformazioniMaschioAperture;
    uint8_t* x = e + Base;
    ScriviSingleApert(x, EpsClsPiano, r.EpsCls);
    ScriviSingleApert(x, EpsAcciaioPiano, r.EpsAcciaio);
    ScriviSingleApert(x, EpsClsFuori, r.EpsClsFuoriPiano);
    ScriviSingleApert(x, EpsAcciaioFuori, r.EpsAcciaioFuoriPiano);
}

TDeformazioniSezionePareteCA DeformazioniMaschioDaRecord(const uint8_t* e)
{
    using namespace DeformazioniMaschioAperture;
    // Copied with memcpy because the offset in a byte record need not be aligned for a float. A
    // stored value that is not finite reads as 0.
    auto leggi = [&](std::size_t k) {
        float f = 0;
        std::memcpy(&f, e + Base + k, 4);
        return std::isfinite(f) ? static_cast<double>(f) : 0.0;
    };
    // The result is filled by position, so this order has to follow the fields of
    // TDeformazioniSezionePareteCA.
    return {leggi(EpsClsPiano), leggi(EpsAcciaioPiano), leggi(EpsClsFuori), leggi(EpsAcciaioFuori)};
}

void ScriviBandeMaschioAperture(uint8_t* e, bool nuovo, const TBandeVerticaliAperture& b)
{
    using namespace BandeMaschioAperture;
    uint8_t* x = e + (nuovo ? BaseNuovo : BaseRegolare);
    // Cleared before the test, so a pier without bands leaves no earlier ones behind: its zero
    // edge rows make BandeMaschioDaRecord return false.
    std::memset(x, 0, Fine);
    if (!b.Presenti())
        return;
    // Each count has one byte, so it is held to 0..255 instead of wrapping round.
    x[RigheBordo] = static_cast<uint8_t>(std::clamp(b.RigheBordo, 0, 255));
    x[RigheCentro] = static_cast<uint8_t>(std::clamp(b.RigheCentro, 0, 255));
    x[FiBordo] = b.FiBordo;
    x[FiCentro] = b.FiCentro;
    ScriviSingleApert(x, InizioBordo, b.InizioBordo);
    ScriviSingleApert(x, PassoBordo, b.PassoBordo);
    ScriviSingleApert(x, PassoCentro, b.PassoCentro);
    ScriviSingleApert(x, Lc, b.lc);
    ScriviSingleApert(x, AreaBordo, b.AreaBordo());
    ScriviSingleApert(x, AreaCentro, b.AreaCentro());
}

// Rebuilds the row positions and diameters, which the record does not keep, from the counts,
// spacings and pier length L. On false, `b` is left at its defaults.
bool BandeMaschioDaRecord(const uint8_t* e, bool nuovo, double L, TBandeVerticaliAperture& b)
{
    using namespace BandeMaschioAperture;
    b = TBandeVerticaliAperture{};
    const uint8_t* x = e + (nuovo ? BaseNuovo : BaseRegolare);
    auto single = [&](std::size_t o) {
        float f = 0;
        std::memcpy(&f, x + o, 4);
        return static_cast<double>(f);
    };
    const int nb = x[RigheBordo], nc = x[RigheCentro];
    const double inizio = single(InizioBordo), pb = single(PassoBordo), pc = single(PassoCentro), lc = single(Lc);
    // Two rows at least are needed at each edge. The centre's diameter and spacing are required
    // only when it has rows, since a layout with edge rows alone is valid.
    if (nb < 2 || x[FiBordo] == 0 || (nc > 0 && x[FiCentro] == 0) || !FinitoPositivoApert(L) ||
        !FinitoPositivoApert(inizio) || !FinitoPositivoApert(pb) || !FinitoPositivoApert(lc) ||
        (nc > 0 && !FinitoPositivoApert(pc)))
        return false;
    const double ultimo = inizio + pb * (nb - 1);
    // The edge rows must end before mid-length, or the two mirrored groups would meet or cross.
    // With the first row at 4, spacing 10 and 3 rows, the last is at 24, so L must exceed 48.
    if (!(2 * ultimo < L))
        return false;
    b.lc = lc;
    b.lm = L - 2 * lc;
    b.FiBordo = x[FiBordo];
    b.FiCentro = nc > 0 ? x[FiCentro] : 0;
    b.RigheBordo = nb;
    b.RigheCentro = nc;
    b.InizioBordo = inizio;
    b.PassoBordo = pb;
    // Without centre rows the centre spacing is the free gap between the two innermost edge rows:
    // 200 - 2 x 24 = 152 for L = 200.
    b.PassoCentro = nc > 0 ? pc : (L - 2 * ultimo);
    for (int j = 0; j < nb; ++j) {
        b.Posizioni.push_back(inizio + pb * j);
        b.Diametri.push_back(b.FiBordo);
    }
    // Centre rows step on from the last edge row: from 24 with spacing 19, seven rows run from 43
    // to 157, one more step short of the far edge's 176.
    for (int j = 1; j <= nc; ++j) {
        b.Posizioni.push_back(ultimo + pc * j);
        b.Diametri.push_back(b.FiCentro);
    }
    // Counted down so that the mirrored rows come out in ascending order, 176, 186, 196 in the
    // same example; Posizioni and Diametri stay paired by index.
    for (int j = nb - 1; j >= 0; --j) {
        b.Posizioni.push_back(L - (inizio + pb * j));
        b.Diametri.push_back(b.FiBordo);
    }
    return true;
}

// Vertical diameters and vertical spacings are chosen separately: with only UniformaDiametri set,
// a pier at storey 3 on a base at storey 1 takes its diameters from storey 1 and its spacings from
// storey 3. Horizontal limits come from the pier's own storey.
TLimitiUtenteAperture LimitiUtenteMaschiAperture(const checkdata::TPreferenzeVerifiche& p, int piano, int pianoBase)
{
    const auto a = checkdata::PreferenzeArmaturaLivello(p, {piano}, "", "");
    const auto b = pianoBase == piano ? a : checkdata::PreferenzeArmaturaLivello(p, {pianoBase}, "", "");
    const auto& w = p.Slu.PareteCA;
    const auto& fi = w.UniformaDiametri ? b.ArmV : a.ArmV;
    const auto& passo = w.UniformaInterassi ? b.ArmV : a.ArmV;
    TLimitiUtenteAperture l;
    l.Presenti = true;
    l.FiVertMin = fi.FiMinUtente;
    l.FiVertMax = fi.FiMaxUtente;
    l.PassoVertMin = passo.InteraxMin_Utente;
    l.PassoVertMax = passo.InteraxMax_Utente;
    l.FiOrizzMin = a.ArmO.FiMinUtente;
    l.FiOrizzMax = a.ArmO.FiMaxUtente;
    l.PassoOrizzMin = a.ArmO.InteraxMin_Utente;
    l.PassoOrizzMax = a.ArmO.InteraxMax_Utente;
    return l;
}

int PianoBasePilaParete(const checkdata::TParete& parete)
{
    // The lower end counts as the base only when it is a storey from 1 up and below the wall's
    // own: 1 under storey 3 gives 1, while 0 or 3 gives 3.
    return parete.PiaEstrInf >= 1 && parete.PiaEstrInf < parete.Piano ? parete.PiaEstrInf : parete.Piano;
}

std::array<uint8_t, 4> CodiciLimitiUtenteMaschio(const uint8_t* e, bool nuovo)
{
    std::array<uint8_t, 4> c{};
    if (nuovo) {
        const uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        // Without the marker these bytes may not be a pier's codes, so they are not read and the
        // four codes stay 0.
        c = {cod[ByteProgParete::FiVertUtente], cod[ByteProgParete::PassoVertUtente], cod[ByteProgParete::FiOrizUtente],
             cod[ByteProgParete::PassoOrizUtente]};
    } else if (e[PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::Marca] == PezzoMaschioAperture::MarcaMaschio)
        std::memcpy(c.data(), e + PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::CodiciUtente, 4);
    return c;
}

} // namespace checks
