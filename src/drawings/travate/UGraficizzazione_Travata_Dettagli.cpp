// Small pieces of a beam-line elevation: the support dimensions, the span
// dimension chains, the note of cover, materials, anchorages and laps, the
// vertical centring of a bar in its lane, the anchorage pieces of a bar in
// the rebar editor with the vertices they need, the bar-position lines.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include <cstdio>
#include <set>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"

namespace drawings {

namespace M = vantor::Matematica;
using namespace checkdata;

void QuoteAppoggiTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c, float top)
{
    const std::string liv = NomeLivelloDisegno(GDL_LIV_QUOTE);
    for (int i = 1; i <= t.NumTratti + 1; ++i) {
        const uint8_t nat = t.NatPilIn[i];
        if (t.Dimpin[i] != 0 && nat != NP_PilCaSu && nat != NP_PilMSu) {
            const retta& sx = t.FacciaPilInfSx[i];
            // Over the column's cut bottom its break line rises up to a
            // fifth of the width (20 at most): the dimension stands above
            // it, inside the column's stub (at 15 under the cut its figure
            // sat on the break's zigzag; the bars' first lane is under it).
            const float b = std::min(std::fabs(t.FacciaPilInfDx[i].s.X - sx.s.X) / 5, 20.0f);
            const float y = nat == NP_TraOrt ? sx.D.Y - 15 : sx.s.Y + b + 2;
            ScriviQuotaLineareDxf(c, std::to_string(ArrotondaPari(t.Dimpin[i])), liv, sx.s.X, y,
                                  t.FacciaPilInfDx[i].s.X, y, 1);
        }
        const float E = SporgenzaTraveOrtogonale(t, i);
        if (E > 1) {
            const retta& sx = t.FacciaPilInfSx[i];
            const float y = std::min(sx.s.Y, sx.D.Y) + 20;
            if (i == 1) {
                const float m = std::min(sx.s.X, t.FacciaPilInfDx[i].s.X);
                ScriviQuotaLineareDxf(c, std::to_string(ArrotondaPari(E)), liv, m - E, y, m, y, 1);
            } else {
                const float Mx = std::max(sx.s.X, t.FacciaPilInfDx[i].s.X);
                ScriviQuotaLineareDxf(c, std::to_string(ArrotondaPari(E)), liv, Mx, y, Mx + E, y, 1);
            }
        }
        if (t.Dimpsu[i] != 0) {
            // From the column's cut top (all at the elevation's top when
            // aligned), the line 20 over it: the break line's peak rises up
            // to 20 over the top (a fifth of the width), and the figure
            // written on the line at the top sat on the break's zigzag.
            const float y = ctx.Pref->QuotePilSupAllineati ? top - 15 : t.FacciaPilSupDx[i].D.Y;
            ScriviQuotaLineareDxf(c, std::to_string(ArrotondaPari(t.Dimpsu[i])), liv, t.FacciaPilSupSx[i].D.X, y,
                                  t.FacciaPilSupDx[i].D.X, y, 2);
        }
    }
}

std::vector<int> AppoggiCatenaTravata(const TDatiTravata& t)
{
    std::vector<int> r;
    for (int i = 1; i <= t.NumTratti + 1; ++i)
        if (i == 1 || i == t.NumTratti + 1 || t.Dimpin[i] > 0 || t.Dimpsu[i] > 0)
            r.push_back(i);
    return r;
}

float QuoteCampateTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c, float y)
{
    const std::string liv = NomeLivelloDisegno(GDL_LIV_QUOTE);
    const auto ap = AppoggiCatenaTravata(t);
    if (ap.size() < 2) return y;
    // Dimension lines 20 above their points (scale 2: text 10, as the
    // elevation's other texts); the next row 40 lower.
    constexpr float kScala = 2, kRiga = 40;
    const float x0 = t.PuntoAppoggio[ap.front()].X;
    const auto riga = [&](float yr, const char* titolo, bool nette) {
        ScriviTestoDxf(ctx, c, x0 - 15, yr + 20, titolo, "RC", 10, 0, NomeLivelloDisegno(GDL_LIV_TESTI), true);
        for (std::size_t k = 0; k + 1 < ap.size(); ++k) {
            const int i = ap[k], j = ap[k + 1];
            float a = t.PuntoAppoggio[i].X, b = t.PuntoAppoggio[j].X;
            if (nette) {
                // The face of the column below, else of the one above (a
                // foundation beam's inner columns stand on it).
                const auto faccia = [&t](int k) {
                    const float w = PrimaLarghezzaAppoggioTravata(t, k);
                    return (w > 0 ? w : t.Dimpsu[k]) / 2;
                };
                a += faccia(i);
                b -= faccia(j);
            }
            if (b - a < 1) continue;
            ScriviQuotaLineareDxf(c, std::to_string(ArrotondaPari(b - a)), liv, a, yr, b, yr, kScala);
        }
    };
    // The first line 20 under what is above it, clear of its lowest bar.
    // The lowest bar's piece lengths hang under it by one and a half (the
    // second back-end) to two (the first) of their height, which the
    // extents do not hold: drawn at a mark's height in a sheet run, they
    // push the chains down by as much as they grew.
    const float y0 = y - 40 - 2 * (AltezzaMarcaFerroDxf(ctx, 10) - 10);
    riga(y0, "Interassi", false);
    riga(y0 - kRiga, "Luci nette", true);
    return y0 - kRiga - 10;
}

namespace {

// The longest lap the line's bars of diameter `fi` lie in (cm): two pieces
// of one run lapped end to end, as the checks count a lap (their bars in
// mm: the drawing keeps them in cm).
float SovrapposizionePosata(const TArrayFerroTravata& ferri, int fi)
{
    auto inMm = [](checkdata::TFerroTravata f) {
        for (int k = 1; k <= f.Nv; ++k) {
            f.Vertici[static_cast<std::size_t>(k)].x *= 10;
            f.Vertici[static_cast<std::size_t>(k)].y *= 10;
        }
        f.AncIni *= 10;
        f.AncFin *= 10;
        return f;
    };
    float lap = 0;
    for (std::size_t i = 0; i < ferri.size(); ++i) {
        if (std::lround(ferri[i].fi) != fi)
            continue;
        const auto a = inMm(ferri[i]);
        for (std::size_t j = i + 1; j < ferri.size(); ++j) {
            float x0 = 0, x1 = 0;
            if (checks::SovrapposizioneFerriTravata(a, inMm(ferri[j]), x0, x1))
                lap = std::max(lap, (x1 - x0) / 10);
        }
    }
    return lap;
}

} // namespace

std::vector<std::string> RigheNotaTravata(const TDatiTravata& t, const nubrel::TInputMovra& Modello,
                                          const TArrayFerroTravata& Ferri)
{
    std::vector<std::string> r;
    const TCampata* campata = nullptr;
    for (const auto& c : t.Campate)
        if (c.Mater == MatCA && c.Tipologia > 0 && c.Tipologia <= Modello.EditorTipologie.numTipologie()) {
            campata = &c;
            break;
        }
    if (!campata) return r;
    const auto& tipo = Modello.EditorTipologie.Tipologia(campata->Tipologia);
    const auto acciai = checks::AcciaiSezioneCA(Modello, campata->Tipologia, t.TravataCorrente.Piano, false);
    char b[160];
    std::snprintf(b, sizeof b, "Copriferro %.1f cm", static_cast<double>(t.TravataCorrente.Cop));
    std::string prima = b;
    std::string d;
    const bool cls = tipo.NumMateriale >= 1 && tipo.NumMateriale <= vantor2::NumMaterialiPerTipo;
    const bool acc = acciai.Barre >= 1 && acciai.Barre <= vantor2::NumMaterialiPerTipo;
    if (cls) {
        DescrizioneCalcestruzzo(Modello, tipo.NumMateriale, d);
        prima += " - Cls " + d;
    }
    if (acc) {
        DescrizioneAcciaioArmatura(Modello, acciai.Barre, d);
        prima += " - Acciaio " + d;
    }
    r.push_back(prima);
    if (!cls || !acc) return r;
    const auto ad = checks::MaterialiAderenzaCA(Modello, tipo.NumMateriale, acciai.Barre);
    const checks::TMaterialiAncoraggio m{ad.fyk, ad.GammaS, ad.fctk, ad.GammaC, ad.Norma};
    std::set<int> diametri;
    for (const auto& f : Ferri)
        if (f.Nv > 1 && f.fi > 0) diametri.insert(static_cast<int>(std::lround(f.fi)));
    // The line's bars never anchor nor lap shorter than the project's
    // number of diameters where it sets one, nor than the code's lengths;
    // where they lap longer, the note gives the lap they lie in.
    const float nd = static_cast<float>(checks::DiametriAncoraggioTravate(Modello));
    for (int fi : diametri) {
        const float diam = nd * static_cast<float>(fi) / 10;
        const float buona = std::max(checks::LunghezzaAncoraggio(static_cast<float>(fi), m, true) / 10, diam);
        const float scarsa = std::max(checks::LunghezzaAncoraggio(static_cast<float>(fi), m, false) / 10, diam);
        checks::TAncoraggioBarra a;
        a.BuonaAderenza = false;
        const float l0 =
            std::max({checks::LunghezzaSovrapposizione(static_cast<float>(fi), m, checks::BarraSovrapposta(a)) / 10,
                      1.5f * diam, SovrapposizionePosata(Ferri, fi)});
        if (!(buona > 0)) continue;
        std::snprintf(b, sizeof b,
                      "\xC3\xB8%d: ancoraggio lbd %lld cm (buona aderenza), %lld cm (scarsa); sovrapposizione l0 %lld cm",
                      fi, ArrotondaPari(buona), ArrotondaPari(scarsa), ArrotondaPari(l0));
        r.push_back(b);
    }
    return r;
}

float ScriviNotaTravata(const std::vector<std::string>& righe, TContestoDisegno& ctx, const TControlloDxf& c, float x,
                        float y)
{
    const std::string liv = NomeLivelloDisegno(GDL_LIV_TESTI);
    for (const auto& riga : righe) {
        ScriviTestoDxf(ctx, c, x, y, riga, "LC", 10, 0, liv, true);
        y -= 16;
    }
    return y;
}

std::string LetteraSezioneTravata(int k)
{
    std::string r;
    for (++k; k > 0; k = (k - 1) / 26) r.insert(r.begin(), static_cast<char>('A' + (k - 1) % 26));
    return r;
}

float CentroVerticaleFerri(const TDatiTravata& t, int count, const TPointS* punti)
{
    if (!t.TravataOrizzontale)
        return 0;
    float lo = FLT_MAX, hi = -FLT_MAX;
    for (int j = 0; j < count; ++j) {
        lo = std::min(lo, punti[j].Y);
        hi = std::max(hi, punti[j].Y);
    }
    return (lo + hi) / 2 - t.QuotaAppoggio[1];
}

void DisegnaAncoraggiFerro(const TControlloDxf& c, uint8_t, int count, const TPointS* p, bool, bool, float L1,
                           float L2, const std::string& liv)
{
    auto cammina = [&](int da, int passo, float L) {
        for (int j = da; L > 0 && j + passo >= 0 && j + passo < count; j += passo) {
            const TPointS a = p[j], b = p[j + passo];
            const float d = M::Distanza(a, b);
            if (L >= d) {
                ScriviLineaDxf(c, a.X, a.Y, b.X, b.Y, liv);
                L -= d;
            } else {
                const float f = d > 0 ? L / d : 0;
                ScriviLineaDxf(c, a.X, a.Y, a.X + (b.X - a.X) * f, a.Y + (b.Y - a.Y) * f, liv);
                L = 0;
            }
        }
    };
    cammina(0, 1, L1);
    cammina(count - 1, -1, L2);
}

void InserisciPuntiAncoraggioFerro(TFerroTravata& f)
{
    auto& V = f.Vertici;
    auto inserisci = [&](int dove, const TPuntoFerro& q) {
        if (f.Nv + 1 > TFerroTravata::MaxVertici)
            throw vantor::ERangeError("vertici del ferro oltre " + std::to_string(TFerroTravata::MaxVertici));
        for (int k = f.Nv; k >= dove; --k)
            V[static_cast<std::size_t>(k + 1)] = V[static_cast<std::size_t>(k)];
        V[static_cast<std::size_t>(dove)] = q;
        f.Nv = static_cast<uint8_t>(f.Nv + 1);
    };
    auto lungo = [](const TPuntoFerro& a, const TPuntoFerro& b, float L) {
        const float d = std::hypot(b.x - a.x, b.y - a.y);
        const float k = d > 0 ? L / d : 0;
        return TPuntoFerro{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
    };
    float L = f.AncIni;
    for (int i = 1; L > 0 && i < f.Nv; ++i) {
        const auto& a = V[static_cast<std::size_t>(i)];
        const auto& b = V[static_cast<std::size_t>(i + 1)];
        const float d = std::hypot(b.x - a.x, b.y - a.y);
        if (L >= d) {
            L -= d;
        } else {
            inserisci(i + 1, lungo(a, b, L));
            L = 0;
        }
    }
    L = f.AncFin;
    for (int i = f.Nv; L > 0 && i > 1; --i) {
        const auto& a = V[static_cast<std::size_t>(i)];
        const auto& b = V[static_cast<std::size_t>(i - 1)];
        const float d = std::hypot(b.x - a.x, b.y - a.y);
        if (L >= d) {
            L -= d;
        } else {
            inserisci(i, lungo(a, b, L));
            L = 0;
        }
    }
}

void DisegnaRigaPosizioneFerri(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                               const std::string& didascalia, bool& primo, float banda, float riga)
{
    if (!primo || !ctx.Pref->VisRighePosizioniFerri)
        return;
    primo = false;
    const int n = t.NumTratti;
    const float d = banda + riga - ctx.RigheDisposizioneFerri.AltezzaNuovaRigaFerri / 2;
    const std::string liv = NomeLivelloDisegno(GDL_LIV_SEPARA_FERRI);
    for (int i = 1; i <= n; ++i) {
        TPointS a{t.PuntoAppoggio[i].X, t.PuntoAppoggio[i].Y - d}, b{t.PuntoAppoggio[i + 1].X, t.PuntoAppoggio[i + 1].Y - d};
        const double ang = M::RotazRad(a, b);
        if (i == 1)
            M::Polar(a, ang, -PrimaLarghezzaAppoggioTravata(t, 1), a);
        if (i == n)
            M::Polar(b, ang, PrimaLarghezzaAppoggioTravata(t, n + 1), b);
        if (i == 1)
            ScriviTestoSempliceDxf(c, a.X, a.Y + 5, didascalia, "LC", 7, 7,
                                   static_cast<float>(M::RadToDeg(t.InclinazioneAsta[1][1])), liv);
        ScriviLineaTDxf(c, a.X, a.Y, b.X, b.Y, 0, liv);
    }
}

} // namespace drawings
