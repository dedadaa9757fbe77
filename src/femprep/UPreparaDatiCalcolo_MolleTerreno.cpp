/*
 * Replaces the soil records of foundation members and plates by springs derived from the soil
 * layers beneath them. CalcolaMolleTerrenoFondazione first takes the plan box and greatest height
 * of everything on soil, then averages the layers under each element and turns the result into a
 * vertical modulus. Horizontal springs come in a last pass, because they need the foundation's
 * overall size and the mean soil values gathered along the way. New records are appended and
 * elements are pointed to them, while the existing records keep their values.
 */
#include "femprep/UPreparaDatiCalcolo_MolleTerreno.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

namespace {

using vantor::Matematica::confrS;

// Returns the height and sets b to the width. A section number outside the table gives 0 for both,
// which later yields no modulus, so the member keeps its earlier soil record.
float AltezzaSezione(const corlin::TSefInput& sef, const corlin::TSefAsta& a, const nubrel::TInputMovra& m, double& b)
{
    b = 0;
    double h = 0;
    const nubrel::TAstaMovra am = m.GestioneAste.getAstaGlob(a.AstaModello);
    if (am.Sezione >= 1 && am.Sezione <= m.EditorTipologie.numTipologie())
        LarghezzaAltezza(m.EditorTipologie.Tipologia(am.Sezione), b, h);
    (void)sef;
    return static_cast<float>(h);
}

const vantor2::TColStrato& Colonna(const nubrel::TInputMovra& m, int filo, int piano)
{
    // Column 1 is the fallback, both for callers that pass no valid position and for a position
    // whose stored column is below 1. The check that follows also refuses an empty list of
    // columns.
    int c = 1;
    if (filo >= 1 && piano >= 0)
        c = std::max(1, m.Plinti.getStrato(filo, piano));
    if (c > m.ColonneStratigrafiche->numColonne())
        vantor::LanciaRangeError(c, 1, m.ColonneStratigrafiche->numColonne());
    return m.ColonneStratigrafiche->getColonna(c);
}

} // namespace

void IngombroFondazione(const corlin::TSefInput& sef, const nubrel::TInputMovra& m, float& Hmax, double& xmin,
                        double& ymin, double& xmax, double& ymax)
{
    // The box starts inside out so that the first point sets all four limits. Hmax starts hugely
    // negative and stays so when nothing rests on soil, which is what the caller tests.
    xmin = ymin = std::numeric_limits<double>::max();
    xmax = ymax = -std::numeric_limits<double>::max();
    Hmax = -std::numeric_limits<float>::max();
    auto allarga = [&](double x, double y) {
        xmin = std::min(xmin, x);
        ymin = std::min(ymin, y);
        xmax = std::max(xmax, x);
        ymax = std::max(ymax, y);
    };
    for (int i = 1; i <= sef.NumAste; ++i) {
        const auto& a = sef.Aste[static_cast<std::size_t>(i)];
        if (a.Terreno < 1 || a.AstaModello < 1)
            continue;
        double b;
        Hmax = std::max(Hmax, AltezzaSezione(sef, a, m, b));
        const auto& p = vantor::At(sef.Nodi, a.NodoI);
        const auto& q = vantor::At(sef.Nodi, a.NodoJ);
        const double dx = q.X - p.X, dy = q.Y - p.Y, l = std::hypot(dx, dy);
        // This is the unit normal to the member in plan, used to offset its axis to both edges. A
        // member along x with edge offsets -30 and 40 covers y from -30 to 40. A vertical member
        // has no plan length and gets a zero normal instead of a division by zero.
        const double nx = l > 0 ? -dy / l : 0, ny = l > 0 ? dx / l : 0;
        const auto& s = vantor::At(sef.Sezioni, a.Sezione);
        for (double e : {s.Geo[5], s.Geo[6]}) {
            allarga(p.X + e * nx, p.Y + e * ny);
            allarga(q.X + e * nx, q.Y + e * ny);
        }
    }
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        if (p.Terreno < 1)
            continue;
        Hmax = std::max(Hmax, static_cast<float>(p.Spessore));
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k) {
                const auto& n = vantor::At(sef.Nodi, p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)]);
                allarga(n.X, n.Y);
            }
    }
}

// Averages the layers over a range of depth campo, weighting each by the thickness inside the
// range. From z0 = 50 to z1 = 150, a 100 thick layer with modulus 50 and a 200 thick one with
// modulus 200 each count for 50, so Es is 125. G is averaged from each layer's own value, not
// computed from the averaged modulus and ratio.
void MediaParametriStrati(const vantor2::TColStrato& c, float& Es, float& G, float h, float campo, float& nu)
{
    const double z0 = h - c.PosPianoPosa, z1 = z0 + campo;
    double sl = 0, se = 0, sg = 0, sn = 0;
    double prima = 0;
    const int n = std::min<int>(c.NumStrati, vantor2::TColStrato::MaxStrati);
    for (int i = 1; i <= n; ++i) {
        const auto& s = c.Strati[i];
        double fondo = prima + s.Val[vantor2::TStrato::Spessore];
        bool ultimo = false;
        if (confrS(fondo, z1, 2) > 0) {
            fondo = z1;
            ultimo = true;
        } else if (i == n) {
            fondo = z1; // the deepest layer reaches the end of the range
        }
        if (fondo > z0) {
            // The first layer reached counts only from z0 down. If z0 is negative, the part above
            // the top of the column adds nothing.
            const double l = prima <= z0 ? fondo - z0 : fondo - prima;
            const double E = s.Val[vantor2::TStrato::ModuloElastico], v = s.Val[vantor2::TStrato::Poisson];
            sl += l;
            se += l * E;
            sn += l * v;
            sg += l * E / (2 * (1 + v));
        }
        prima = fondo;
        if (ultimo)
            break;
    }
    // With no thickness collected, as for a column without layers, all three results are 0, which
    // ModuloReazioneVesic answers with 0.
    Es = sl > 0 ? static_cast<float>(se / sl) : 0.0f;
    G = sl > 0 ? static_cast<float>(sg / sl) : 0.0f;
    nu = sl > 0 ? static_cast<float>(sn / sl) : 0.0f;
}

// Vesic's subgrade modulus for a beam of width b and stiffness E * I. With b = 100, Es = 100, nu =
// 0.3, E = 300000 and I = 1041667 it gives about 0.54. Non-positive or NaN input returns 0, which
// callers take as no new record.
float ModuloReazioneVesic(float b, float Es, float nu, float E, float I)
{
    if (!(b > 0) || !(E > 0) || !(I > 0) || !(Es > 0))
        return 0.0f;
    const float b4 = b * b * b * b;
    return static_cast<float>(0.65f * Es / (b * (1 - nu * nu)) * std::pow(Es * b4 / (E * I), 1.0f / 12.0f));
}

// Scales kv by the ratio of horizontal to vertical stiffness of an embedded foundation, each built
// from a base value with shape, depth and side-wall factors. G multiplies both and cancels out,
// but a G of 0 makes the result 0. B must be the shorter side, as the caller ensures.
float RapportoGazetas(float kv, float B, float L, float D, float h, float G, float nu)
{
    if (!(B > 0) || !(L > 0))
        return 0.0f;
    const float chi = B / L;
    auto f = [](double v) { return static_cast<float>(v); };
    const float Kv = f(G * L / (1 - nu)), sv = f(0.73 + 1.54 * std::pow(chi, 0.75)),
                dv = f(1 + 2 * (D / B) * (1 + 4.0 / 3.0 * chi)), wv = f(1 + 0.19 * std::pow(h / (2 * B), 0.67));
    const float Kh = f(G * L / (2 - nu)), sh = f(2 + 2.5 * std::pow(chi, 0.85)), dh = f(1 + 0.15 * std::pow(2 * D / B, 0.5)),
                wh = f(1 + 0.52 * std::pow(8 * h * h / (B * L), 0.4));
    const float v = Kv * sv * dv * wv;
    return v > 0 ? f(kv * (Kh * sh * dh * wh) / v) : 0.0f;
}

void CalcolaMolleTerrenoFondazione(corlin::TSefInput& sef, const nubrel::TInputMovra& m, uint8_t selettore)
{
    if (selettore != 2)
        return;
    float Hmax;
    double x0, y0, x1, y1;
    IngombroFondazione(sef, m, Hmax, x0, y0, x1, y1);
    if (Hmax < 0)
        return; // nothing on soil
    const float L = static_cast<float>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)));
    const float B = static_cast<float>(std::min(std::fabs(x1 - x0), std::fabs(y1 - y0)));
    // Index of the first record added here; the last loop starts from it so that earlier records
    // are left alone.
    const int primo = sef.NumTerreni + 1;
    double sommaG = 0, sommaNu = 0;
    int conta = 0;
    auto aggiungi = [&](float kv) {
        corlin::TSefTerreno t;
        // The horizontal terms stay 0 until the last loop, and the rotational ones are one
        // hundredth of the vertical.
        t.K = {0, 0, kv, kv * 0.01, kv * 0.01, kv * 0.01};
        // Sizing the list to NumTerreni + 1 first makes the new record land at the next number.
        // With an empty list it creates the unused slot 0, and the first record gets index 1.
        sef.Terreni.resize(static_cast<std::size_t>(sef.NumTerreni) + 1);
        sef.Terreni.push_back(t);
        sef.NumTerreni = static_cast<int32_t>(sef.Terreni.size()) - 1;
        return sef.NumTerreni;
    };
    for (int i = 1; i <= sef.NumAste; ++i) {
        auto& a = sef.Aste[static_cast<std::size_t>(i)];
        if (a.Terreno < 1 || a.AstaModello < 1)
            continue;
        const nubrel::TAstaMovra am = m.GestioneAste.getAstaGlob(a.AstaModello);
        const vantor2::TColStrato* c1;
        const vantor2::TColStrato* c2;
        if (am.TipoAsta == nubrel::TTipoAsta::Trave) {
            c1 = &Colonna(m, am.Filo1, am.Piano1);
            c2 = &Colonna(m, am.Filo2, am.Piano2);
        } else if (am.TipoAsta == nubrel::TTipoAsta::Asta3D) {
            c1 = c2 = &Colonna(m, 0, -1);
        } else {
            vantor::LanciaRangeError(static_cast<int>(am.TipoAsta), 0, 2);
        }
        double b;
        const float h = AltezzaSezione(sef, a, m, b);
        const auto& s = vantor::At(sef.Sezioni, a.Sezione);
        // The member's own inertia wins when it is positive; otherwise the section's is used.
        const float E = static_cast<float>(s.E), I = static_cast<float>(a.J1 > 0 ? a.J1 : s.Geo[3]);
        float Es1, G1, n1, Es2, G2, n2;
        MediaParametriStrati(*c1, Es1, G1, h, 2 * Hmax, n1);
        MediaParametriStrati(*c2, Es2, G2, h, 2 * Hmax, n2);
        // Each member counts once in the means, whatever its length and even if it ends up with no
        // new record.
        sommaG += (G1 + G2) / 2.0;
        sommaNu += (n1 + n2) / 2.0;
        ++conta;
        const float kv = (ModuloReazioneVesic(static_cast<float>(b), Es1, n1, E, I) +
                          ModuloReazioneVesic(static_cast<float>(b), Es2, n2, E, I)) / 2;
        // The solver reads a member's soil record as a spring per unit
        // length (as the records from the user's modulus, times the width):
        // the modulus times the width of the section that bears on the soil.
        if (confrS(kv, 0.0, 2) > 0 && b > 0)
            a.Terreno = aggiungi(kv * static_cast<float>(b));
    }
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        if (p.Terreno < 1 || p.Tipo != 2)
            continue;
        int piano, num;
        const nubrel::TSol sl = m.SolaiPlatee.getMagliaGlob(p.NumeroGlobale, piano, num);
        const float t = sl.Spessore;
        float Es = 0, G = 0, nu = 0;
        const int nv = sl.NumVertici;
        if (nv < 1 || nv > nubrel::TSol::MaxVertici)
            vantor::LanciaRangeError(nv, 1, nubrel::TSol::MaxVertici);
        // Each vertex picks its own soil column and weighs 1 / nv, so a plate across different
        // columns gets their plain mean.
        for (int v = 1; v <= nv; ++v) {
            float e, gg, n;
            MediaParametriStrati(Colonna(m, sl.Vertici[v], piano), e, gg, t, 2 * Hmax, n);
            Es += e / static_cast<float>(nv);
            G += gg / static_cast<float>(nv);
            nu += n / static_cast<float>(nv);
        }
        sommaG += G;
        sommaNu += nu;
        ++conta;
        // A plate is treated as a strip 100 wide, so t = 50 gives an inertia of 1041667. Unlike
        // for members, the modulus is stored without multiplying by a width.
        const float kv = ModuloReazioneVesic(100.0f, Es, nu, static_cast<float>(p.E), t * t * t * 100.0f / 12.0f);
        if (confrS(kv, 0.0, 2) > 0)
            p.Terreno = aggiungi(kv);
    }
    // Reached when the only elements on soil are plates of a Tipo other than 2: they enlarge the
    // box but add nothing to the means, which would then divide by zero.
    if (conta == 0)
        return;
    const float Gm = static_cast<float>(sommaG / conta), num = static_cast<float>(sommaNu / conta);
    for (int k = primo; k <= sef.NumTerreni; ++k) {
        auto& t = sef.Terreni[static_cast<std::size_t>(k)];
        const float kh = RapportoGazetas(static_cast<float>(t.K[2]), B, L, Hmax, Hmax, Gm, num);
        t.K[0] = t.K[1] = kh;
    }
}

} // namespace femprep
