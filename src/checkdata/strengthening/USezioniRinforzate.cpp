/*
 * Works out what a strengthening adds to a beam or column section at position P, a percentage of
 * the member's length. Fields are read from the record's bytes at fixed offsets, and each zone or
 * strip that covers P becomes equivalent bars on the faces of the section, with their sums in the
 * result. For columns of type 2 the confined concrete can also replace the plain values of
 * strength, ultimate strain and slope. Both section functions first set the plain concrete values
 * and return early when the record's type isn't theirs.
 */
#include "checkdata/strengthening/USezioniRinforzate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {

// FRP and jacket zone (122 bytes).
struct Zona {
    // Estensione is a percentage of the member's length, measured from the end where the zone
    // lies.
    bool Presente = false;
    float Estensione = 0;
    int32_t Numero = 0;
    float Larghezza = 0;
    uint8_t Strati = 0;
    float Spessore = 0;
};
// Three zones in a row, 122 bytes apart; the last one ends at 374, where the corner flag of the
// columns is.
constexpr std::size_t ZonaInizio = 8, ZonaFine = 130, ZonaIntera = 252;

// Longitudinal strip (110 bytes).
struct Striscia {
    bool Presente = false;
    float Estensione = 0;
    uint8_t Strati = 0;
    float Spessore = 0;
};

Zona LeggiZona(const TRinforzoAsta& r, std::size_t o)
{
    Zona z;
    z.Presente = r.B[o] != 0;
    z.Estensione = r.Singolo(o + 1);
    // Copied with memcpy because the integer lies at an odd distance from the zone's start and may
    // not be aligned.
    std::memcpy(&z.Numero, r.B.data() + o + 5, 4);
    z.Larghezza = r.Singolo(o + 9);
    z.Strati = r.B[o + 13];
    z.Spessore = r.Singolo(o + 14);
    return z;
}

Striscia LeggiStriscia(const TRinforzoAsta& r, std::size_t o)
{
    return {r.B[o] != 0, r.Singolo(o + 1), r.B[o + 5], r.Singolo(o + 6)};
}

} // namespace

// The last accepted offset is Dimensione - 4, since all four bytes must lie inside the record.
int32_t TRinforzoAsta::Intero(std::size_t off) const
{
    if (off + 4 > Dimensione)
        vantor::LanciaRangeError(static_cast<long long>(off), 0, Dimensione - 4);
    int32_t v;
    std::memcpy(&v, B.data() + off, 4);
    return v;
}

uint8_t TRinforzoAsta::Byte(std::size_t off) const
{
    if (off >= Dimensione)
        vantor::LanciaRangeError(static_cast<long long>(off), 0, Dimensione - 1);
    return B[off];
}

float TRinforzoAsta::Singolo(std::size_t off) const
{
    if (off + 4 > Dimensione)
        vantor::LanciaRangeError(static_cast<long long>(off), 0, Dimensione - 4);
    float v;
    std::memcpy(&v, B.data() + off, 4);
    return v;
}

// Returns true when confinement raises the strength. ecu is in thousandths and is to be used only
// with true, since the first exit doesn't set it. L is in the unit of b and h, p is a percentage
// of L, and w, ts, Rc and t are in a unit ten times smaller.
bool CalcolaCalcestruzzoConfinatoCAM(bool continuo, int n, float& fcc, double b, double h, double w, double ts,
                                     double L, double p, double Rc, double t, double fc, double fy, float& ecu)
{
    // Separate bands need two at least to have a pitch: fewer confine no
    // length of the zone, and the section keeps its plain concrete.
    if (!continuo && n < 2) {
        fcc = static_cast<float>(fc);
        return false;
    }
    const double bm = 10 * b, hm = 10 * h;
    // The effective corner radius can't exceed the leg of the corner piece, however thick it is.
    const double R = std::min(5 * t, Rc);
    // Share of the section confined in plan, after removing the parabolic arches between the
    // corners. With sides of 300 and R = 20 it is 1 - 2 * 260 * 260 / 270000, about 0.50.
    const double an = std::max(0.0, 1 - ((bm - 2 * R) * (bm - 2 * R) + (hm - 2 * R) * (hm - 2 * R)) / (3 * bm * hm));
    double as = 1, rho = 2 * (bm + hm) * ts / (bm * hm);
    if (!continuo) {
        // Pitch between band axes over the length of the zone. With L = 300, p = 20, w = 20 and n
        // = 3 it is (600 - 20) / 2 = 290, the clear gap is 270 and, for sides of 300, as is 0.55 *
        // 0.55, about 0.30.
        const double ps = (L * p * 0.1 - w) / (n - 1);
        const double s1 = ps - w;
        // A clear gap beyond twice a side leaves no arch between the bands
        // on that side (EN 1998-1 5.4.3.2.2 (8)): each factor not below 0,
        // never a negative product.
        as = std::max(0.0, 1 - s1 / (2 * bm)) * std::max(0.0, 1 - s1 / (2 * hm));
        // Without a positive pitch the ratio is set to 0, which avoids a division by zero and
        // leads to the unconfined exit below.
        rho = ps > 0 ? 2 * (bm + hm) * ts * w / (bm * hm * ps) : 0.0;
    }
    const double k = an * as * rho * fy / fc;
    // Written as a negation so that NaN is caught too; an infinite k, as from fc = 0, is stopped
    // by the second test.
    if (!(k > 0) || !std::isfinite(k)) {
        fcc = static_cast<float>(fc);
        ecu = 4;
        return false;
    }
    // With k = 0.2 the strength becomes about 1.51 * fc and ecu (0.004 + 0.05) * 1000 = 54.
    fcc = static_cast<float>(fc * (1 + 3.7 * std::pow(0.5 * k, 0.86)));
    ecu = static_cast<float>((0.004 + 0.25 * k) * 1000);
    return true;
}

// Slope of the branch between fc and fcc, with eps in thousandths: 30, 20 and 54 give 10 / 0.054,
// about 185. eps must not be 0; the column function calls this only after a successful
// confinement, when eps is above 4.
double PendenzaRamoConfinato(double fcc, double fc, double eps) { return std::abs(fcc - fc) / std::abs(eps / 1000); }

void CalcolaSezioneRinforzataTrave(const TRinforzoAsta& r, double P, const TInfoTipoTrave& sez, double fc, double ecu,
                                   TSezioneRinforzataTrave& out, TBarreEquivalentiRinforzo& barre)
{
    out = {};
    barre.Num = 0;
    for (int i = 0; i <= 100; ++i)
        barre.Barre[i] = {};
    out.Resistenza = static_cast<float>(fc);
    out.DeformazioneUltima = static_cast<float>(ecu / 1000);
    if (r.Tipo() != 3 && r.Tipo() != 4)
        return;
    const float h2 = sez.h() / 2;
    // Adds one contribution at mid-width of the top or bottom face. Areas are summed, the layer
    // count is that of the last contribution, and InizioMin and FineMax span the contributions of
    // both faces together.
    auto aggiungi = [&](bool sopra, float valore, int strati, float inizio, float fine) {
        AggiungiBarraEquivalente(0, sopra ? h2 : -h2, valore, barre);
        (sopra ? out.SommaSup : out.SommaInf) += valore;
        (sopra ? out.StratiSup : out.StratiInf) = strati;
        out.InizioMin = std::min(out.InizioMin, inizio);
        out.FineMax = std::max(out.FineMax, fine);
    };
    // End wraps, acting also longitudinally when continuous.
    if (r.Fasciato() == 0) {
        // 2 wraps the top face, 3 the bottom face, 4 both.
        const uint8_t d = r.Disposizione();
        const bool sup = d == 2 || d == 4, inf = d == 3 || d == 4;
        const Zona zi = LeggiZona(r, ZonaInizio), zf = LeggiZona(r, ZonaFine);
        for (bool sopra : {true, false}) {
            if (!(sopra ? sup : inf))
                continue;
            // Bounds are included: an extent of 25 covers P from 0 to 25 at the start and from 75
            // to 100 at the end. Zones that overlap at P both count. Dividing by 10 brings the
            // thickness to the unit of the width: 2 layers of 0.2 on 30 give 1.2.
            if (zi.Presente && P <= zi.Estensione)
                aggiungi(sopra, zi.Strati * zi.Spessore * sez.BFaccia() / 10, zi.Strati, 0, zi.Estensione);
            if (zf.Presente && P >= 100 - zf.Estensione)
                aggiungi(sopra, zf.Strati * zf.Spessore * sez.BFaccia() / 10, zf.Strati, 100 - zf.Estensione, 100);
        }
    }
    // Longitudinal strips of the two faces.
    struct Faccia { bool sopra; std::size_t larghezza, strisce; };
    // Each face has its width followed by three strips 110 bytes apart: start, middle and end.
    for (const Faccia f : {Faccia{true, 260, 264}, Faccia{false, 694, 698}}) {
        const float w = r.Singolo(f.larghezza);
        const Striscia si = LeggiStriscia(r, f.strisce), sm = LeggiStriscia(r, f.strisce + 110),
                       sf = LeggiStriscia(r, f.strisce + 220);
        if (si.Presente && P <= si.Estensione)
            aggiungi(f.sopra, si.Strati * si.Spessore * w / 10, si.Strati, 0, si.Estensione);
        // The middle strip is centred on the member: an extent of 40 covers P from 30 to 70.
        if (sm.Presente && P >= 50 - sm.Estensione / 2 && P <= 50 + sm.Estensione / 2)
            aggiungi(f.sopra, sm.Strati * sm.Spessore * w / 10, sm.Strati, 50 - sm.Estensione / 2,
                     50 + sm.Estensione / 2);
        if (sf.Presente && P >= 100 - sf.Estensione)
            aggiungi(f.sopra, sf.Strati * sf.Spessore * w / 10, sf.Strati, 100 - sf.Estensione, 100);
    }
}

void CalcolaSezioneRinforzataPilastro(const TRinforzoAsta& r, bool interruttore, double P, const TInfoTipoTrave& sez,
                                      bool confinamento, double fc, double ecu, double fy, double altezzaLibera,
                                      TSezioneRinforzataPilastro& out, TBarreEquivalentiRinforzo& barre)
{
    out.Pendenza = 0;
    out.Resistenza = static_cast<float>(fc);
    out.DeformazioneUltima = static_cast<float>(ecu / 1000);
    barre.Num = 0;
    const int tipo = r.Tipo();
    if (tipo != 1 && tipo != 2)
        return;
    const float b = sez.BFaccia(), h = sez.h();
    auto aggiungi = [&](float x, float y, float v) {
        AggiungiBarraEquivalente(x, y, v, barre);
        out.Somma += v;
    };
    // The four mid-side bars of a continuous wrap or jacket.
    auto latiMedi = [&](const Zona& z) {
        const float vb = z.Strati * z.Spessore * b / 10, vh = z.Strati * z.Spessore * h / 10;
        aggiungi(0, h / 2, vb);
        aggiungi(0, -h / 2, vb);
        aggiungi(b / 2, 0, vh);
        aggiungi(-b / 2, 0, vh);
    };
    const bool unico = r.Disposizione() != 0;
    const Zona zi = LeggiZona(r, ZonaInizio), zf = LeggiZona(r, ZonaFine), zu = LeggiZona(r, ZonaIntera);
    // This branch returns by itself, so the corner bars further down are for type 1, or for type 2
    // with the switch off.
    if (tipo == 2 && interruttore) {
        const Zona* z = nullptr;
        if (unico)
            z = &zu;
        else {
            // Only one zone is used here: where both cover P, the end zone replaces the start
            // zone, while the wraps at the bottom of the function add up.
            if (zi.Presente && P <= zi.Estensione)
                z = &zi;
            if (zf.Presente && P >= 100 - zf.Estensione)
                z = &zf;
        }
        if (z == nullptr)
            return;
        if (confinamento) {
            float fcc = static_cast<float>(fc), eu = 0;
            const float lato = r.Singolo(383), spessoreAngolo = r.B[387] * r.Singolo(388);
            // Widths and corner leg are multiplied by 10 to match the thicknesses. When the call
            // returns false, the plain concrete values set at the top remain.
            if (CalcolaCalcestruzzoConfinatoCAM(r.Fasciato() == 0, z->Numero, fcc, b, h, 10 * z->Larghezza,
                                                z->Strati * z->Spessore, altezzaLibera, z->Estensione, 10 * lato,
                                                spessoreAngolo, fc, fy, eu)) {
                out.Resistenza = fcc;
                out.Pendenza = static_cast<float>(PendenzaRamoConfinato(fcc, fc, eu));
                out.DeformazioneUltima = eu / 1000;
            }
        }
        // Longitudinal bars need a continuous jacket and don't depend on confinement. The presence
        // test matters for the single zone, which was chosen without it.
        if (r.Fasciato() == 0 && z->Presente)
            latiMedi(*z);
        return;
    }
    if (r.B[374] != 0) {
        // Area of the two legs of a corner piece: one layer 5 thick with a leg of 5 gives 5 * 5 *
        // 2 / 10 = 5, placed at each of the four corners.
        const float v = r.B[387] * r.Singolo(388) * r.Singolo(383) * 2 / 10;
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f})
                aggiungi(sx * b / 2, sy * h / 2, v);
    }
    // Separate bands carry nothing along the member, so only a continuous wrap goes on to the
    // mid-side bars.
    if (r.Fasciato() != 0)
        return;
    if (unico) {
        latiMedi(zu);
        return;
    }
    if (zi.Presente && P <= zi.Estensione)
        latiMedi(zi);
    if (zf.Presente && P >= 100 - zf.Estensione)
        latiMedi(zf);
}

} // namespace checkdata
