#include "drawings/editor/UVerificheManipolazione.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UVerificheSLU2.h"

namespace drawings {

namespace {

// The height where side j of a bar's polyline (vertices j to j + 1) crosses
// the vertical through x; false for a side that is vertical or misses it.
template <class TFerro>
bool QuotaLatoFerroInX(const TFerro& f, int j, float x, float& y)
{
    const auto& a = f.Vertici[static_cast<std::size_t>(j)];
    const auto& b = f.Vertici[static_cast<std::size_t>(j + 1)];
    const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    if (hi - lo < 1e-3f || x < lo - 1e-3f || x > hi + 1e-3f)
        return false;
    y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    return true;
}

// The pieces of beam-line span `k` in the drawing: first and last (0 when
// the span has none).
void TrattiCampataManip(const TDatiTravata& t, int k, int& primo, int& ultimo)
{
    primo = ultimo = 0;
    for (int i = 1; i <= t.NumTratti; ++i)
        if (t.CampataTratto[i] == k) {
            if (primo == 0)
                primo = i;
            ultimo = i;
        }
}

// The piece of the span's pieces primo..ultimo that carries abscissa x.
int TrattoAllAscissa(const TDatiTravata& t, int primo, int ultimo, float x)
{
    int i = primo;
    for (int j = primo; j <= ultimo; ++j)
        if (x >= std::min(t.LineaIntradosso[j].s.X, t.LineaIntradosso[j].D.X) - 1e-3f)
            i = j;
    return i;
}

// The level of the bottom face at abscissa x along the span's pieces.
float QuotaIntradossoManip(const TDatiTravata& t, int primo, int ultimo, float x, float& h)
{
    const int i = TrattoAllAscissa(t, primo, ultimo, x);
    const auto& r = t.LineaIntradosso[i];
    h = t.AltezzeTratto[i][0];
    const float dx = r.D.X - r.s.X;
    if (std::fabs(dx) < 1e-6f)
        return r.s.Y;
    return r.s.Y + (r.D.Y - r.s.Y) * (x - r.s.X) / dx;
}

// The bars as drawn (cm, levels above the drawing's origin) back in the
// frame the line's bars are laid in (mm from the first support and its
// level): the inverse of the elevation's conversion of the bars it builds.
TArrayFerroTravata FerriInMillimetriManip(const TDatiTravata& t, const TArrayFerroTravata& ferri)
{
    TArrayFerroTravata out = ferri;
    const float quota = t.NumTratti > 0 ? t.QuotaAppoggio[1] : 0.0f;
    for (auto& f : out) {
        f.AncIni *= 10;
        f.AncFin *= 10;
        f.AncAggIni *= 10;
        f.AncAggFin *= 10;
        for (int j = 1; j <= f.Nv; ++j) {
            auto& v = f.Vertici[static_cast<std::size_t>(j)];
            v.x *= 10;
            v.y = (v.y - quota) * 10;
        }
    }
    return out;
}

float ValoreManip(const uint8_t* p, std::size_t off)
{
    float v = 0;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

// Results of a stirrup block as the span checker writes them into the
// block's entry of the stirrup layout (N, N·mm): the ultimate shear, its
// resistance and ratio, and the damage state's when it ran.
namespace blocco {
constexpr std::size_t VEd = 12, VRd = 28, CoeffTaglio = 36, VEdSld = 106, VRdSld = 122, CoeffTaglioSld = 126;
}

// The drawing abscissa of abscissa `pos` (cm) along the check of span
// record `c`: the check runs from the span's start face, half the start
// support's depth past its axis (the line's first support of the span, or
// its last for a span the line runs backwards), to the end face, along the
// span's pieces as they rise and fall; kept between the supports.
float AscissaVerificaDisegno(const checkdata::TCampata& c, bool inversa, const TAsseCampata& a, float pos)
{
    return AscissaAllaDistanza(a, inversa, c.ConIn3D / 2 + pos);
}

// The blocks of the checked record `r` in the line's direction (a span the
// line runs backwards has its last block first), placed between the span's
// supports along axis `a` of the drawing.
std::vector<TBloccoStaffeVer> BlocchiStaffeManip(const checkdata::TCampata& r, bool inversa, const TAsseCampata& a,
                                                 float& maxRes)
{
    std::vector<TBloccoStaffeVer> out;
    const auto t = r.Mat_CA.Taglio(0);
    if (!t.Bool(checkdata::TCampataTaglioSLU::Eseguita))
        return out;
    const auto st = checkdata::TStaffature::Leggi(t.data() + checkdata::TCampataTaglioSLU::Staffe);
    const int nb = std::clamp<int>(st.NumBlocchi, 0, 3);
    float inizio = 0;
    for (int b = 1; b <= nb; ++b) {
        const uint8_t* z = st.Sect[static_cast<std::size_t>(b - 1)].data();
        const float l = st.LunghezzaTratto(b) / 10.0f; // mm to cm
        TBloccoStaffeVer v;
        v.Nome = static_cast<char>('A' + b - 1);
        v.Diametro = st.Dia;
        v.Bracci = std::max<int>(st.NumBracci, 2);
        v.Passo = st.Passo(b) / 10.0f;
        v.VEd = TaglioOverlayDaRecord(ValoreManip(z, blocco::VEd));
        v.VRd = TaglioOverlayDaRecord(ValoreManip(z, blocco::VRd));
        v.CoeffTaglio = ValoreManip(z, blocco::CoeffTaglio);
        // The damage state's shear, when the preferences had it checked.
        const float sld = ValoreManip(z, blocco::CoeffTaglioSld);
        if (sld > 0 && sld < v.CoeffTaglio) {
            v.CoeffTaglio = sld;
            v.VEd = TaglioOverlayDaRecord(ValoreManip(z, blocco::VEdSld));
            v.VRd = TaglioOverlayDaRecord(ValoreManip(z, blocco::VRdSld));
        }
        v.TEd = TorsioneOverlayDaRecord(ValoreManip(z, checks::TBloccoStaffe::MtSd));
        v.TRd = TorsioneOverlayDaRecord(ValoreManip(z, checks::TBloccoStaffe::MtRd));
        v.CoeffTorsione = ValoreManip(z, checks::TBloccoStaffe::CoefSicTors);
        const float sldTors = ValoreManip(z, checks::TBloccoStaffe::CoefSicTorsSld);
        if (sldTors > 0 && sldTors < v.CoeffTorsione)
            v.CoeffTorsione = sldTors;
        v.CoeffTaglioTorsione = ValoreManip(z, checks::TBloccoStaffe::CoefSicTagTors);
        v.Esito = v.CoeffTaglio >= 1.0f && (v.TEd <= 0 || v.CoeffTorsione >= 1.0f);
        const float xi = AscissaVerificaDisegno(r, inversa, a, inizio);
        const float xf = AscissaVerificaDisegno(r, inversa, a, inizio + l);
        v.xi = std::min(xi, xf);
        v.xf = std::max(xi, xf);
        inizio += l;
        maxRes = std::max(maxRes, std::fabs(v.VRd));
        out.push_back(v);
    }
    // The strut's shear-torsion interaction counts where the preferences
    // and the code ask for it: the span checker then fails the span's
    // interaction outcome, and the blocks whose factor is below 1 fail.
    if (t.B(checkdata::TCampataTaglioSLU::EsitoVerificaTagTors) != 0)
        for (int b = 1; b <= nb; ++b)
            if (out[static_cast<std::size_t>(b - 1)].CoeffTaglioTorsione < 1.0f)
                out[static_cast<std::size_t>(b - 1)].Esito = false;
    // A spacing beyond the code's largest fails the span's shear outcome
    // (152 an end block, 153 the middle one) with every ratio satisfied:
    // the end block with the widest spacing fails (both when alike), or
    // the middle one.
    const uint8_t cod = t.B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio);
    if (!out.empty() && (cod == 152 || cod == 153)) {
        if (cod == 153 && out.size() == 3) {
            out[1].Esito = false;
            out[1].PassoOltreNorma = true;
        } else {
            const float passo = std::max(out.front().Passo, out.back().Passo);
            for (auto* b : {&out.front(), &out.back()})
                if (b->Passo >= passo - 1e-3f)
                    b->Esito = false, b->PassoOltreNorma = true;
        }
    }
    if (inversa)
        std::reverse(out.begin(), out.end());
    return out;
}

// The block of the line's direction in which abscissa x lies (-1 none).
int BloccoAllAscissaManip(const std::vector<TBloccoStaffeVer>& b, float x)
{
    for (std::size_t i = 0; i < b.size(); ++i)
        if (x >= std::min(b[i].xi, b[i].xf) - 1e-3f && x <= std::max(b[i].xi, b[i].xf) + 1e-3f)
            return static_cast<int>(i);
    return b.empty() ? -1 : (x < b.front().xi ? 0 : static_cast<int>(b.size()) - 1);
}

// The serviceability ratios of check section e (0 start, 1 middle, 2 end)
// for combination kc (0 rare, 1 frequent, 2 quasi-permanent), each only
// when its check ran (`fallita`: one of them is not satisfied).
TSezVerSle SleSezioneManip(const checkdata::TCampata& r, int kc, std::size_t e, bool& fallita)
{
    using R = checkdata::TCampataSLErfq;
    TSezVerSle v;
    const auto b = r.Mat_CA.SleB().Comb(kc);
    if (b.Bool(R::Tens_Eseguita)) {
        v.St_s = ValoreManip(b.data(), R::Tensioni + 40 * e + 28);
        v.SigmaS = ValoreManip(b.data(), R::Tensioni + 40 * e + 20);
        v.SigmaC = ValoreManip(b.data(), R::Tensioni + 40 * e + 24);
        v.N = ValoreManip(b.data(), R::Tensioni + 40 * e + 0);
        v.M = ValoreManip(b.data(), R::Tensioni + 40 * e + 4);
        fallita = fallita || !checkdata::RapportoSleSuperato(v.St_s);
    }
    if (b.Bool(R::Fess_Eseguita)) {
        v.Fe_s = ValoreManip(b.data(), R::Fessurazione + 28 * e + 20);
        v.Wk = ValoreManip(b.data(), R::Fessurazione + 28 * e + 16);
        fallita = fallita || !checkdata::RapportoSleSuperato(v.Fe_s);
    }
    if (b.Bool(R::Defo_Eseguita) && r.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform)) {
        v.De_s = ValoreManip(b.data(), R::Defo + 9);
        fallita = fallita || !checkdata::RapportoSleSuperato(v.De_s);
    }
    return v;
}

// The service ratios of a check section for combination kc (0 rare, 1
// frequent, 2 quasi-permanent) as the span checker found them there: its
// stresses and crack width, each when checked, and the span's deflection
// from the checked record (`fallita`: one of them is not satisfied).
TSezVerSle SleSezioneDaVerifica(const checks::TRisorseVerifica::TSezioneFlessione& z, const checkdata::TCampata& r,
                                int kc, bool& fallita, bool& eseguita)
{
    using R = checkdata::TCampataSLErfq;
    TSezVerSle v;
    const auto& e = z.Esercizio[static_cast<std::size_t>(kc)];
    if (e.Tensioni) {
        v.St_s = e.St_s, v.SigmaS = e.SigmaS, v.SigmaC = e.SigmaC, v.N = e.N, v.M = e.M;
        fallita = fallita || !checkdata::RapportoSleSuperato(v.St_s);
        eseguita = true;
    }
    if (e.Fessure) {
        v.Fe_s = e.Fe_s, v.Wk = e.Wk;
        fallita = fallita || !checkdata::RapportoSleSuperato(v.Fe_s);
        eseguita = true;
    }
    const auto b = r.Mat_CA.SleB().Comb(kc);
    if (b.Bool(R::Defo_Eseguita) && r.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform)) {
        v.De_s = ValoreManip(b.data(), R::Defo + 9);
        fallita = fallita || !checkdata::RapportoSleSuperato(v.De_s);
        eseguita = true;
    }
    return v;
}

// An envelope of the checker into the overlay's rows (0 least, 1
// greatest; 5 the moment, 6 the shear).
void InviluppoManip(const checks::TRisorseVerifica::TSezioneFlessione::TInviluppo& v,
                    std::array<std::array<float, 7>, 2>& dest)
{
    if (!v.Presente)
        return;
    dest[0][5] = v.MMin, dest[1][5] = v.MMax;
    dest[0][6] = v.VMin, dest[1][6] = v.VMax;
}

// The check abscissa (cm from the span's start face) of drawing abscissa
// x: the inverse of AscissaVerificaDisegno.
float AscissaVerificaDaDisegno(const checkdata::TCampata& c, bool inversa, const TAsseCampata& a, float x)
{
    return DistanzaAllAscissa(a, inversa, x) - c.ConIn3D / 2;
}

} // namespace

TAsseCampata AsseCampata(const TDatiTravata& t, int k, float luce)
{
    TAsseCampata a;
    int primo = 0, ultimo = 0;
    TrattiCampataManip(t, k, primo, ultimo);
    if (primo == 0)
        return a;
    for (int i = primo; i <= ultimo + 1; ++i) {
        const auto p = t.PuntoAppoggio[i];
        a.s.push_back(a.P.empty() ? 0.0f : a.s.back() + std::hypot(p.X - a.P.back().X, p.Y - a.P.back().Y));
        a.P.push_back(p);
    }
    // The drawing's lengths against the check's: apart by rounding, the
    // check's (along its members) laid on the drawing's.
    if (luce > 0 && a.s.back() > 0 && std::fabs(a.s.back() / luce - 1.0f) > 1e-3f)
        a.Scala = a.s.back() / luce;
    return a;
}

float AscissaAllaDistanza(const TAsseCampata& a, bool inversa, float d)
{
    if (a.P.empty())
        return 0;
    const float tot = a.s.back();
    float u = std::clamp(d * a.Scala, 0.0f, tot);
    if (inversa)
        u = tot - u;
    for (std::size_t i = 1; i < a.P.size(); ++i)
        if (u <= a.s[i] + 1e-6f || i + 1 == a.P.size()) {
            const float l = a.s[i] - a.s[i - 1];
            const float f = l > 0 ? (u - a.s[i - 1]) / l : 0.0f;
            return a.P[i - 1].X + (a.P[i].X - a.P[i - 1].X) * std::clamp(f, 0.0f, 1.0f);
        }
    return a.P.front().X;
}

float DistanzaAllAscissa(const TAsseCampata& a, bool inversa, float x)
{
    if (a.P.empty())
        return 0;
    float u = a.s.back();
    for (std::size_t i = 1; i < a.P.size(); ++i) {
        const float x0 = a.P[i - 1].X, x1 = a.P[i].X;
        if (x <= std::max(x0, x1) + 1e-4f || i + 1 == a.P.size()) {
            const float f = std::fabs(x1 - x0) > 1e-6f ? std::clamp((x - x0) / (x1 - x0), 0.0f, 1.0f) : 0.0f;
            u = a.s[i - 1] + f * (a.s[i] - a.s[i - 1]);
            break;
        }
    }
    if (inversa)
        u = a.s.back() - u;
    return u / a.Scala;
}

TZonePiega ZonePiegaCampata(const TDatiTravata& t, int k)
{
    TZonePiega out;
    int primo = 0, ultimo = 0;
    TrattiCampataManip(t, k, primo, ultimo);
    if (primo == 0)
        return out;
    // The unit normal of the top face from p to q, into the beam (downwards).
    const auto normale = [](vantor::TPointS p, vantor::TPointS q) {
        const float dx = q.X - p.X, dy = q.Y - p.Y, l = std::hypot(dx, dy);
        vantor::TPointS n{l > 0 ? dy / l : 0.0f, l > 0 ? -dx / l : -1.0f};
        if (n.Y > 0)
            n = {-n.X, -n.Y};
        return n;
    };
    for (int i = primo + 1; i <= ultimo; ++i) {
        const auto a = t.PuntoAppoggio[i - 1], p = t.PuntoAppoggio[i], b = t.PuntoAppoggio[i + 1];
        const float h = t.AltezzeTratto[i][0] > 0 ? t.AltezzeTratto[i][0] : t.AltezzeTratto[i - 1][0];
        const auto n1 = normale(a, p), n2 = normale(p, b);
        const vantor::TPointS p1{p.X + h / 2 * n1.X, p.Y + h / 2 * n1.Y};
        const vantor::TPointS p2{p.X + h / 2 * n2.X, p.Y + h / 2 * n2.Y};
        // A piece continuing the other within 1 cm at the axis: no bend.
        if (std::hypot(p1.X - p2.X, p1.Y - p2.Y) <= 1.0f)
            continue;
        // Where the two axes meet: along the normals' bisector, h / 2 over
        // the cosine of half the angle between them.
        vantor::TPointS m{n1.X + n2.X, n1.Y + n2.Y};
        const float lm = std::hypot(m.X, m.Y);
        const float c = lm / 2;
        if (!(lm > 1e-6f) || !(c > 1e-3f))
            continue;
        const vantor::TPointS q{p.X + m.X / lm * h / 2 / c, p.Y + m.Y / lm * h / 2 / c};
        out.push_back({p, p1, q, p2});
    }
    return out;
}

float AscissaFuoriDallePieghe(const TZonePiega& zone, float x)
{
    for (const auto& z : zone) {
        float lo = z[0].X, hi = z[0].X;
        for (const auto& p : z)
            lo = std::min(lo, p.X), hi = std::max(hi, p.X);
        if (x > lo + 1e-3f && x < hi - 1e-3f)
            return x - lo < hi - x - 1e-4f ? lo : hi;
    }
    return x;
}

checkdata::TFerroTravata FerroSenzaAncoraggi(const checkdata::TFerroTravata& f)
{
    checkdata::TFerroTravata out = f;
    if (f.Nv < 2)
        return out;
    std::vector<checkdata::TVertFerroTravata::value_type> p(f.Vertici.begin() + 1, f.Vertici.begin() + f.Nv + 1);
    // Cuts `l` off the polyline from its first point; a first segment that
    // is a hook (vertical) goes whole, but for a hairpin's.
    const auto taglia = [&](float l) {
        bool primo = true;
        while (p.size() >= 2 && l > 1e-4f) {
            const float dx = p[1].x - p[0].x, dy = p[1].y - p[0].y;
            const float s = std::hypot(dx, dy);
            const bool gancio = primo && std::fabs(dx) < 1e-3f && f.TipoFerro != checkdata::TF_Mollettone;
            primo = false;
            if (s <= l + 1e-4f || gancio) {
                l -= s;
                p.erase(p.begin());
                continue;
            }
            p[0].x += dx * l / s;
            p[0].y += dy * l / s;
            l = 0;
        }
    };
    taglia(std::max(0.0f, f.AncIni));
    std::reverse(p.begin(), p.end());
    taglia(std::max(0.0f, f.AncFin));
    std::reverse(p.begin(), p.end());
    if (p.size() < 2)
        return out;
    out.Nv = static_cast<int32_t>(p.size());
    out.AncIni = out.AncFin = 0;
    for (std::size_t j = 0; j < p.size(); ++j)
        out.Vertici[j + 1] = p[j];
    return out;
}

void ContaFerriSezione(const TDatiTravata& t, const TArrayFerroTravata& ferri, int k, TSezVer& sez)
{
    sez.VetFerSup.fill(0), sez.VetFerInf.fill(0), sez.VetFerPar.fill(0);
    sez.VetFerAlaSup.fill(0), sez.VetFerAlaInf.fill(0);
    sez.QuoteFerri.clear();
    int primo = 0, ultimo = 0;
    TrattiCampataManip(t, k, primo, ultimo);
    if (primo == 0)
        return;
    const float x = sez.Pt.X;
    float h = 0;
    const float yi = QuotaIntradossoManip(t, primo, ultimo, x, h);
    // The laps the section falls in: the first piece of each counts the
    // set, whole, the second nothing.
    std::vector<int> giunto(ferri.size(), 0); // 1: counts whole, -1: not at all
    {
        const auto mm = FerriInMillimetriManip(t, ferri);
        for (std::size_t i = 0; i < mm.size(); ++i)
            for (std::size_t j = i + 1; j < mm.size(); ++j) {
                float x0 = 0, x1 = 0;
                if (giunto[i] == 0 && giunto[j] == 0 && checks::SovrapposizioneFerriTravata(mm[i], mm[j], x0, x1) &&
                    10 * x >= x0 - 0.01f && 10 * x <= x1 + 0.01f)
                    giunto[i] = 1, giunto[j] = -1;
            }
    }
    for (std::size_t b = 0; b < ferri.size(); ++b) {
        const auto& f0 = ferri[b];
        if (f0.Nv < 2 || f0.Num <= 0 || f0.fi > 60 || giunto[b] < 0)
            continue;
        const auto f = giunto[b] > 0 ? f0 : FerroSenzaAncoraggi(f0);
        TSezVer::TSezVerVetDiam* lista = nullptr;
        bool perQuota = false;
        switch (f.TipoFerro) {
        case checkdata::TF_DirittoSup:
        case checkdata::TF_MonconeSupSx:
        case checkdata::TF_MonconeSupDx:
            lista = &sez.VetFerSup;
            break;
        case checkdata::TF_DirittoInf:
        case checkdata::TF_MonconeInfSx:
        case checkdata::TF_MonconeInfDx:
            lista = &sez.VetFerInf;
            break;
        case checkdata::TF_FerroDiPareteAnima_Inf:
        case checkdata::TF_FerroDiPareteAnima_Sup:
            lista = &sez.VetFerPar;
            break;
        case checkdata::TF_DirittoAlaSup:
            lista = &sez.VetFerAlaSup;
            break;
        case checkdata::TF_DirittoAlaInf:
            lista = &sez.VetFerAlaInf;
            break;
        case checkdata::TF_Sagomato:
        case checkdata::TF_Mollettone:
            perQuota = true;
            break;
        default:
            continue;
        }
        // Every crossing of the section's vertical counts, a point the
        // polyline passes twice (a vertex) once.
        std::vector<float> quote;
        for (int j = 1; j < f.Nv; ++j) {
            float y = 0;
            if (!QuotaLatoFerroInX(f, j, x, y))
                continue;
            if (std::any_of(quote.begin(), quote.end(), [y](float q) { return std::fabs(q - y) < 0.1f; }))
                continue;
            quote.push_back(y);
            auto* l = lista;
            if (perQuota)
                l = y > yi + h / 2 ? &sez.VetFerSup : &sez.VetFerInf;
            (*l)[f.fi] = static_cast<int16_t>((*l)[f.fi] + f.Num);
            if (!perQuota && l != &sez.VetFerAlaSup && l != &sez.VetFerAlaInf)
                sez.QuoteFerri.emplace_back(y, f.fi);
        }
    }
}

std::vector<float> AscisseSezioniAggiunte(const TDatiTravata& t, const TArrayFerroTravata& ferri, int k,
                                          const std::vector<float>& esistenti,
                                          const std::vector<TBloccoStaffeVer>& blocchi, std::vector<bool>& cambio,
                                          const TZonePiega& zone)
{
    int primo = 0, ultimo = 0;
    TrattiCampataManip(t, k, primo, ultimo);
    std::vector<float> out;
    cambio.clear();
    if (primo == 0 || esistenti.empty())
        return out;
    const float x0 = *std::min_element(esistenti.begin(), esistenti.end());
    const float x1 = *std::max_element(esistenti.begin(), esistenti.end());
    std::vector<float> tutte(esistenti);
    const auto aggiungi = [&](float x, bool blocco) {
        if (!(x > x0 + 1.0f - 1e-4f && x < x1 - 1.0f + 1e-4f))
            return;
        // Not inside a bend, where no cut square to the beam is one section.
        for (const auto& z : zone) {
            float lo = z[0].X, hi = z[0].X;
            for (const auto& p : z)
                lo = std::min(lo, p.X), hi = std::max(hi, p.X);
            if (x > lo - 1e-4f && x < hi + 1e-4f)
                return;
        }
        for (std::size_t i = 0; i < tutte.size(); ++i)
            if (std::fabs(tutte[i] - x) < 1.0f) {
                // Merged into the section there: it takes the block change.
                if (blocco && i >= esistenti.size())
                    cambio[i - esistenti.size()] = true;
                return;
            }
        tutte.push_back(x);
        out.push_back(x);
        cambio.push_back(blocco);
    };
    // The ends of the blocks but the last, in the line's direction.
    for (std::size_t b = 0; b + 1 < blocchi.size(); ++b)
        aggiungi(blocchi[b].xf, true);
    // Both ends of every segment of the bars as anchored in the concrete,
    // web bars apart (they run the span through).
    for (const auto& f0 : ferri) {
        if (f0.Nv < 2 || f0.TipoFerro == checkdata::TF_FerroDiPareteAnima_Inf ||
            f0.TipoFerro == checkdata::TF_FerroDiPareteAnima_Sup)
            continue;
        const auto f = FerroSenzaAncoraggi(f0);
        for (int j = 1; j <= f.Nv; ++j)
            aggiungi(f.Vertici[static_cast<std::size_t>(j)].x, false);
    }
    std::vector<std::size_t> ord(out.size());
    for (std::size_t i = 0; i < ord.size(); ++i)
        ord[i] = i;
    std::sort(ord.begin(), ord.end(), [&](std::size_t a, std::size_t b) { return out[a] < out[b]; });
    std::vector<float> o2;
    std::vector<bool> c2;
    for (auto i : ord)
        o2.push_back(out[i]), c2.push_back(cambio[i]);
    cambio = std::move(c2);
    return o2;
}

std::vector<checkdata::TCampata> CampateConFerriManipolazione(const TSessioneManipolazioneTravata& s)
{
    std::vector<checks::TBarreLineaCampata> barre;
    return CampateConFerriManipolazione(s, barre);
}

std::vector<checkdata::TCampata> CampateConFerriManipolazione(const TSessioneManipolazioneTravata& s,
                                                              std::vector<checks::TBarreLineaCampata>& barre)
{
    barre.clear();
    // The edited bars into copies of the span records, as the run's second
    // check lays the bars of a line into its spans.
    const auto& campate = s.CampateTravata();
    std::vector<checkdata::TCampata> copie(campate.begin(), campate.end());
    if (copie.empty())
        return copie;
    checkdata::TCampata::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TCampata::FileChiudi(); }
    } chiudi;
    const auto ferri = FerriInMillimetriManip(s.Dati, s.Ferri);
    checks::RegistraFerriPosatiCampate(s.Modello(), s.Dati.TravataCorrente, ferri, copie);
    checks::TCampatePrestate prestate;
    for (auto& c : copie)
        prestate.push_back(&c);
    barre = checks::BarreDateCampateTravata(s.Modello(), s.Dati.TravataCorrente, ferri, prestate);
    return copie;
}

void VerificheTravataManipolazione(TSessioneManipolazioneTravata& s)
{
    const auto& campate = s.CampateTravata();
    const std::size_t n = campate.size();
    if (s.CampateVerifica.size() < n + 1)
        s.CampateVerifica.resize(n + 1);
    for (auto& c : s.CampateVerifica)
        c = {};
    s.CampateVerificate.assign(n, {});
    s.ZonePiegaCampata.clear();
    s.MaxResFl = s.MaxResTg = 0;
    if (n == 0)
        return;

    std::vector<checks::TBarreLineaCampata> barre;
    const std::vector<checkdata::TCampata> copie = CampateConFerriManipolazione(s, barre);
    for (std::size_t v = 0; v < n; ++v)
        VerificaSezioniTravata(s, static_cast<int>(v) + 1, copie[v],
                               v < barre.size() && !barre[v].Barre.empty() ? &barre[v] : nullptr);
    ScaleCoefficientiManipolazione(s);
}

void ScaleCoefficientiManipolazione(TSessioneManipolazioneTravata& s)
{
    s.MaxCoefSluFl = s.MaxCoefSluTg = s.MaxCoefSleDe = s.MaxCoefSleSt = s.MaxCoefSleFe = 0;
    for (const auto& cv : s.CampateVerifica)
        for (const auto& z : cv.Sez) {
            s.MaxCoefSluFl = std::max(s.MaxCoefSluFl, z.Slu_Fl_s);
            s.MaxCoefSluTg = std::max(s.MaxCoefSluTg, z.Slu_Tg_s);
            if (!z.Sle)
                continue;
            for (const auto* c : {&z.Sle_R, &z.Sle_F, &z.Sle_Q}) {
                s.MaxCoefSleDe = std::max(s.MaxCoefSleDe, c->De_s);
                s.MaxCoefSleSt = std::max(s.MaxCoefSleSt, c->St_s);
                s.MaxCoefSleFe = std::max(s.MaxCoefSleFe, c->Fe_s);
            }
        }
    const auto scala = [](float massimo) { return 80.0f / std::min(std::max(massimo, 1.0f), 100.0f); };
    s.Scale.ScalaCoefSluFl = scala(s.MaxCoefSluFl);
    s.Scale.ScalaCoefSluTg = scala(s.MaxCoefSluTg);
    s.Scale.ScalaCoefSleDe = scala(s.MaxCoefSleDe);
    s.Scale.ScalaCoefSleSt = scala(s.MaxCoefSleSt);
    s.Scale.ScalaCoefSleFe = scala(s.MaxCoefSleFe);
}

void SezioneBarreDaRecord(const checkdata::TCampata& c, bool inversa, TVetCampVer& cv)
{
    cv.SezioneBarre.clear(), cv.MessaggioSezioneBarre.clear();
    cv.CoeffSezioneBarre = 0;
    const auto& sb = c.Mat_CA.SezioniBarre[0];
    const auto* g = sb.Governante();
    if (c.Mater != checkdata::MatCA || !g)
        return;
    // The sections run from the record's start support to its end one.
    const float x = inversa ? sb.Sezioni.front().x + sb.Sezioni.back().x - g->x : g->x;
    cv.SezioneBarre = checks::NomeSezioneBarreCA(x, g->Tipo);
    cv.MessaggioSezioneBarre = checks::DescrizioneSezioneBarreCA(*g, x);
    cv.CoeffSezioneBarre = g->Coeff;
}

void VerificaSezioniTravata(TSessioneManipolazioneTravata& s, int k, const checkdata::TCampata& conFerri,
                            const checks::TBarreLineaCampata* barre)
{
    using P = checkdata::TCampataPreFleSLU;
    if (k < 1 || static_cast<std::size_t>(k) >= s.CampateVerifica.size())
        return;
    s.CampateVerifica[static_cast<std::size_t>(k)] = {};
    if (s.CampateVerificate.size() < static_cast<std::size_t>(k))
        s.CampateVerificate.resize(static_cast<std::size_t>(k));
    auto& registrata = s.CampateVerificate[static_cast<std::size_t>(k - 1)];
    registrata = {};
    if (conFerri.Mater != checkdata::MatCA) {
        s.CampateVerifica[static_cast<std::size_t>(k)].NonCemento = true;
        return;
    }
    registrata.Cemento = true;
    const std::string base = checkdata::NomeFileTmp().string();
    // A check section left without bars on a face cannot be checked
    // as edited: the checker then takes one count for the whole span
    // (or designs it). Such a span is shown failed in every section,
    // with no resistance: never a pass the edited bars were not
    // checked for.
    const auto facce = checks::LeggiFerriFacceCampata(conFerri);
    bool senzaBarre = facce.empty();
    for (const auto& el : facce)
        for (const auto& f : el)
            senzaBarre = senzaBarre || f.NumInf <= 0 || f.NumSup <= 0;
    // A span whose check cannot run (no envelope in the archive, a
    // section the checker refuses) keeps no check sections: the tree
    // does not list it as satisfied.
    checks::TRiverifica<checkdata::TCampata> r;
    std::vector<checks::TRisorseVerifica::TSezioneFlessione> flessione;
    try {
        r = checks::RiverificaCampataSezioni(s.Modello(), conFerri, base, flessione, nullptr, barre);
    } catch (const std::exception&) {
        return;
    }
    if (!r.Record || (r.Esito != checks::TEsitoElemento::Superato && r.Esito != checks::TEsitoElemento::Fallito))
        return;
    // What a save stores: the record checked with the bars as drawn, with
    // the hoops of the user's stirrups (the checker keeps its perimeter one).
    if (checks::StaffeDateCampataCA(*r.Record))
        PosaStaffeSezioneCampata(s.Modello(), *r.Record);
    registrata.Record = r.Record;
    registrata.SuiFerriDisegnati = !senzaBarre;
    int primo = 0, ultimo = 0;
    TrattiCampataManip(s.Dati, k, primo, ultimo);
    if (primo == 0)
        return;
    const auto pf = r.Record->Mat_CA.PreFle(0);
    auto& cv = s.CampateVerifica[static_cast<std::size_t>(k)];
    cv.h = s.Dati.AltezzeTratto[primo][0];
    cv.ArmMinLongNonRispettata = pf.B(P::CodErrArmMinIntr) != 0 || pf.B(P::CodErrArmMinEstr) != 0;
    cv.Esistente = r.Record->Esistente;
    cv.DeformabilitaRichiesta = r.Record->Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform);
    const bool inversa = CampataTravata(s.Dati, k).InvCampata;
    const TAsseCampata asse = AsseCampata(s.Dati, k, r.Record->Luce);
    cv.Blocchi = BlocchiStaffeManip(*r.Record, inversa, asse, s.MaxResTg);
    SezioneBarreDaRecord(*r.Record, inversa, cv);
    // Whether the span's stirrups need a shear check at all, as its shear
    // record says (not needed only under the allowable-stress method).
    {
        const auto t = r.Record->Mat_CA.Taglio(0);
        cv.VerificaTaglioNecessaria =
            !t.Bool(checkdata::TCampataTaglioSLU::Eseguita) ||
            checkdata::TStaffature::Leggi(t.data() + checkdata::TCampataTaglioSLU::Staffe).VerificaNecessaria;
    }
    const TZonePiega zone = ZonePiegaCampata(s.Dati, k);
    s.ZonePiegaCampata.insert(s.ZonePiegaCampata.end(), zone.begin(), zone.end());
    // The check sections: every section the span checker checked (its
    // bending as it found it), or, when it did not say, the start, middle
    // and end sections the record keeps. The record's three carry the
    // serviceability checks too (entry e of its service blocks).
    struct TSezioneCheck {
        float x = 0, MEd = 0, MRd = 0, Coeff = 0;
        int Sle = -1;
        const checks::TRisorseVerifica::TSezioneFlessione* Flessione = nullptr;
        bool Orig = true, Cambio = false, SenzaBarre = false;
        // An evenly spaced section inside a bend: the drawing abscissa it
        // goes to at the bend's edge (checked there too), else negative.
        float Spostata = -1;
    };
    std::vector<TSezioneCheck> sezioni;
    for (const auto& z : flessione)
        sezioni.push_back({z.x, z.MEd, std::fabs(z.MRd), static_cast<float>(z.Coeff), -1, &z});
    for (std::size_t e = 0; e < 3; ++e) {
        const uint8_t* m = pf.data() + P::ValResSezTrave + 140 * e;
        const float xr = ValoreManip(pf.data(), P::Xpos + 4 * e);
        if (flessione.empty()) {
            sezioni.push_back({xr, ValoreManip(m, checks::MomRes::Mx), std::fabs(ValoreManip(m, checks::MomRes::MRx)),
                               ValoreManip(m, checks::MomRes::CoeffSic), static_cast<int>(e), nullptr});
            continue;
        }
        std::size_t j = 0;
        for (std::size_t i = 0; i < sezioni.size(); ++i)
            if (std::fabs(sezioni[i].x - xr) < std::fabs(sezioni[j].x - xr))
                j = i;
        sezioni[j].Sle = static_cast<int>(e);
    }
    // The sections at the bar ends and at the stirrup blocks' ends, checked
    // by the same checker at those abscissae with the bars they cut (the
    // checker's own sections with the bars it took, so that its layout of
    // the span is the same): what they find is added, the record of that
    // check not kept. A face such a section leaves without bars fails it.
    std::vector<checks::TRisorseVerifica::TSezioneFlessione> flessioneAggiunte;
    if (!senzaBarre && !flessione.empty()) {
        std::vector<float> xd;
        std::vector<std::size_t> spostate;
        for (std::size_t i = 0; i < sezioni.size(); ++i) {
            const float x = AscissaVerificaDisegno(*r.Record, inversa, asse, sezioni[i].x);
            const float xf = AscissaFuoriDallePieghe(zone, x);
            if (xf != x) {
                sezioni[i].Spostata = xf;
                spostate.push_back(i);
            }
            xd.push_back(xf);
        }
        std::vector<bool> cambio;
        const auto agg = AscisseSezioniAggiunte(s.Dati, s.Ferri, k, xd, cv.Blocchi, cambio, zone);
        std::vector<checks::TRisorseVerifica::TSezioneData> date;
        for (const auto& z : flessione)
            date.push_back({z.x, z.NInf, z.NSup, z.DiamInf, z.DiamSup});
        std::vector<std::size_t> daControllare;
        // The bars a section at drawing abscissa x cuts, for the checker.
        const auto datiSezione = [&](float x) {
            TSezVer tmp;
            tmp.Pt.X = x;
            ContaFerriSezione(s.Dati, s.Ferri, k, tmp);
            checks::TRisorseVerifica::TSezioneData d;
            d.x = AscissaVerificaDaDisegno(*r.Record, inversa, asse, x);
            float dInf = 1e9f, dSup = 1e9f;
            for (int f = 1; f <= 60; ++f) {
                const int ni = tmp.VetFerInf[f] + tmp.VetFerAlaInf[f], ns = tmp.VetFerSup[f] + tmp.VetFerAlaSup[f];
                d.NInf += ni, d.NSup += ns;
                if (ni > 0)
                    dInf = std::min(dInf, static_cast<float>(f));
                if (ns > 0)
                    dSup = std::min(dSup, static_cast<float>(f));
            }
            d.DiamInf = d.NInf > 0 ? dInf : 0;
            d.DiamSup = d.NSup > 0 ? dSup : 0;
            return d;
        };
        for (std::size_t i = 0; i < agg.size(); ++i) {
            const auto d = datiSezione(agg[i]);
            TSezioneCheck c{d.x, 0, 0, 0, -1, nullptr, false, cambio[i], d.NInf <= 0 || d.NSup <= 0};
            if (!c.SenzaBarre) {
                date.push_back(d);
                daControllare.push_back(sezioni.size());
            }
            sezioni.push_back(c);
        }
        // A section taken out of a bend is checked at the bend's edge with
        // the bars it cuts there as well; it keeps the worse of that check
        // and the run's at its own abscissa, so it never reads better than
        // the check run found the span.
        std::vector<float> xSpostate(sezioni.size(), -1);
        for (auto i : spostate) {
            const auto d = datiSezione(sezioni[i].Spostata);
            if (d.NInf <= 0 || d.NSup <= 0) {
                sezioni[i].SenzaBarre = true;
                continue;
            }
            xSpostate[i] = d.x;
            date.push_back(d);
        }
        const bool spostateDaControllare =
            std::any_of(xSpostate.begin(), xSpostate.end(), [](float x) { return x >= 0; });
        if (!daControllare.empty() || spostateDaControllare) {
            std::stable_sort(date.begin(), date.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            bool ok = false;
            try {
                auto r2 = checks::RiverificaCampataSezioni(s.Modello(), conFerri, base, flessioneAggiunte, &date);
                ok = r2.Record && flessioneAggiunte.size() == date.size();
            } catch (const std::exception&) {
            }
            const auto trovata = [&](float x) -> const checks::TRisorseVerifica::TSezioneFlessione* {
                if (ok)
                    for (const auto& f : flessioneAggiunte)
                        if (std::fabs(f.x - x) < 1e-2f)
                            return &f;
                return nullptr;
            };
            for (auto i : daControllare) {
                auto& q = sezioni[i];
                const auto* z = trovata(q.x);
                // Not checked where it was asked: failed, never a pass.
                if (!z) {
                    q.SenzaBarre = true;
                    continue;
                }
                q.MEd = z->MEd, q.MRd = std::fabs(z->MRd), q.Coeff = static_cast<float>(z->Coeff), q.Flessione = z;
            }
            for (std::size_t i = 0; i < xSpostate.size(); ++i) {
                if (xSpostate[i] < 0)
                    continue;
                auto& q = sezioni[i];
                const auto* z = trovata(xSpostate[i]);
                if (!z) {
                    q.SenzaBarre = true;
                    continue;
                }
                if (z->Coeff < q.Coeff)
                    q.MEd = z->MEd, q.MRd = std::fabs(z->MRd), q.Coeff = static_cast<float>(z->Coeff), q.Flessione = z;
            }
        }
    }
    for (const auto& q : sezioni) {
        const float x = q.Spostata >= 0 ? q.Spostata : AscissaVerificaDisegno(*r.Record, inversa, asse, q.x);
        TSezVer sez;
        float h = 0;
        const float y = QuotaIntradossoManip(s.Dati, primo, ultimo, x, h);
        sez.Pt = {x, y};
        // The trace square to the piece through the axis (a sloping piece's
        // soffit lies h / cos below its top face).
        sez.NumAsta = TrattoAllAscissa(s.Dati, primo, ultimo, x);
        {
            const auto& li = s.Dati.LineaIntradosso[sez.NumAsta];
            const float dx = li.D.X - li.s.X;
            sez.alzo = std::fabs(dx) > 1e-6f ? std::atan((li.D.Y - li.s.Y) / dx) : 0.0f;
            const float ca = std::cos(sez.alzo), sa = std::sin(sez.alzo);
            const float ym = y + h / (2 * ca);
            sez.xsi = x + h / 2 * sa, sez.ysi = ym - h / 2 * ca;
            sez.xsf = x - h / 2 * sa, sez.ysf = ym + h / 2 * ca;
        }
        if (q.Flessione)
            sez.Asta = q.Flessione->Asta, sez.IndSef = q.Flessione->IndSef, sez.DistSef = q.Flessione->DistSef;
        sez.Sle = false;
        sez.SezRecord = q.Sle;
        sez.SezOrig = q.Orig;
        // A section on the end of a block but the last marks the change.
        sez.CambioBlocco = q.Cambio;
        for (std::size_t b = 0; b + 1 < cv.Blocchi.size(); ++b)
            sez.CambioBlocco = sez.CambioBlocco || std::fabs(cv.Blocchi[b].xf - x) < 1.0f;
        if (const int b = BloccoAllAscissaManip(cv.Blocchi, x); b >= 0)
            sez.NumBlocco = static_cast<uint8_t>(b);
        ContaFerriSezione(s.Dati, s.Ferri, k, sez);
        if (q.Flessione) {
            sez.NEd = q.Flessione->NEd;
            sez.NInf = q.Flessione->NInf;
            sez.NSup = q.Flessione->NSup;
            sez.DiamInf = q.Flessione->DiamInf;
            sez.DiamSup = q.Flessione->DiamSup;
        }
        const float med = q.MEd, mrd = q.MRd, coeff = q.Coeff;
        sez.MEd = med;
        sez.InvSlu[med < 0 ? 0 : 1][5] = med;
        if (q.Flessione) {
            const auto& z = *q.Flessione;
            InviluppoManip(z.Slu, sez.InvSlu);
            InviluppoManip(z.SluSis, sez.InvSluSis);
            InviluppoManip(z.SluEla, sez.InvSluEla);
            InviluppoManip(z.Sld, sez.InvSld);
            InviluppoManip(z.SldSis, sez.InvSldSis);
            InviluppoManip(z.Sle[0], sez.InvSler);
            InviluppoManip(z.Sle[1], sez.InvSlef);
            InviluppoManip(z.Sle[2], sez.InvSleq);
        }
        if (senzaBarre || q.SenzaBarre) {
            sez.Esito = false;
            cv.Sez.push_back(sez);
            continue;
        }
        // The governing combination's resisting moment (a magnitude)
        // belongs to the face its moment puts in tension (positive
        // moment: the bottom face).
        if (med >= 0)
            sez.MomResInf = MomentoOverlayDaRecord(std::fabs(mrd));
        else
            sez.MomResSup = MomentoOverlayDaRecord(std::fabs(mrd));
        sez.Slu_Fl_s = coeff;
        sez.Esito = coeff >= 1.0f;
        // Shear and torsion: those of the stirrup block the section lies in.
        if (const int b = BloccoAllAscissaManip(cv.Blocchi, x); b >= 0) {
            const auto& z = cv.Blocchi[static_cast<std::size_t>(b)];
            sez.Slu_Tg_s = z.CoeffTaglio;
            sez.Slu_Tr_s = z.TEd > 0 ? z.CoeffTorsione : 1.0f;
            sez.TagResSup = std::fabs(z.VRd);
            sez.TagResInf = -std::fabs(z.VRd);
            if (!(q.Flessione && q.Flessione->Slu.Presente)) {
                sez.InvSlu[0][6] = -std::fabs(z.VEd);
                sez.InvSlu[1][6] = std::fabs(z.VEd);
            }
            sez.Esito = sez.Esito && z.Esito;
        } else {
            sez.Slu_Tg_s = 1;
        }
        // Stresses, crack widths and deflection of the three combinations:
        // those the checker found at the section, or, when it did not say,
        // the record's at its own three sections.
        if (q.Flessione) {
            bool sleFallita = false, eseguita = false;
            sez.Sle_R = SleSezioneDaVerifica(*q.Flessione, *r.Record, 0, sleFallita, eseguita);
            sez.Sle_F = SleSezioneDaVerifica(*q.Flessione, *r.Record, 1, sleFallita, eseguita);
            sez.Sle_Q = SleSezioneDaVerifica(*q.Flessione, *r.Record, 2, sleFallita, eseguita);
            sez.Sle = eseguita;
            sez.Esito = sez.Esito && !sleFallita;
        } else if (q.Sle >= 0) {
            const auto e = static_cast<std::size_t>(q.Sle);
            bool sleFallita = false;
            sez.Sle_R = SleSezioneManip(*r.Record, 0, e, sleFallita);
            sez.Sle_F = SleSezioneManip(*r.Record, 1, e, sleFallita);
            sez.Sle_Q = SleSezioneManip(*r.Record, 2, e, sleFallita);
            sez.Sle = true;
            sez.Esito = sez.Esito && !sleFallita;
        }
        s.MaxResFl = std::max({s.MaxResFl, sez.MomResInf, sez.MomResSup});
        cv.Sez.push_back(sez);
    }
    // In the drawing's order (a span the line runs backwards was checked
    // from its other end).
    std::stable_sort(cv.Sez.begin(), cv.Sez.end(), [](const TSezVer& a, const TSezVer& b) { return a.Pt.X < b.Pt.X; });
    // The stirrups' legs of the span as checked (two when it has none).
    int bracci = 2;
    for (const auto& b : cv.Blocchi)
        bracci = std::max(bracci, b.Bracci);
    ReggistaffeCampata(s.Dati, s.Ferri, k, bracci, cv);
    // The code's least spacing of the faces' bars, section by section, on
    // the web of the span's section type.
    try {
        const auto& tipi = s.Modello().EditorTipologie;
        const int tipo = r.Record->Tipologia;
        if (tipo >= 1 && tipo <= tipi.numTipologie()) {
            const float B = checks::FormaColonnaDaTipologia(tipi.Tipologia(tipo)).B;
            float diamStaffe = 0;
            for (const auto& b : cv.Blocchi)
                diamStaffe = std::max(diamStaffe, static_cast<float>(b.Diametro));
            const float cop = r.Record->Cop > 0 ? r.Record->Cop : 3.0f;
            for (const auto& z : cv.Sez) {
                if (B > 0 && (InterasseBarreInsufficiente(z.VetFerInf, B, cop, diamStaffe) ||
                              InterasseBarreInsufficiente(z.VetFerSup, B, cop, diamStaffe)))
                    cv.InterasseNonRispettato = true;
                // The web bars' rows along the height, where the section
                // has any (their heights are the drawing's).
                if (std::any_of(z.VetFerPar.begin(), z.VetFerPar.end(), [](int16_t n) { return n > 0; }) &&
                    InterasseVerticaleBarreInsufficiente(z.QuoteFerri))
                    cv.InterasseNonRispettato = true;
            }
        }
    } catch (const std::exception&) {
        // A section type with no web (a circle) has no row to space.
    }
}

bool InterasseVerticaleBarreInsufficiente(std::vector<std::pair<float, uint8_t>> quote)
{
    std::sort(quote.begin(), quote.end());
    // Rows: heights within 0.5 cm of the row's first bar, the row's largest bar.
    std::vector<std::pair<float, float>> righe;
    for (const auto& [y, fi] : quote) {
        if (!righe.empty() && y - righe.back().first < 0.5f)
            righe.back().second = std::max(righe.back().second, static_cast<float>(fi));
        else
            righe.emplace_back(y, static_cast<float>(fi));
    }
    for (std::size_t i = 1; i < righe.size(); ++i) {
        const float a = righe[i - 1].second, b = righe[i].second;
        const float netta = 10.0f * (righe[i].first - righe[i - 1].first) - (a + b) / 2;
        if (netta < std::max({a, b, 20.0f}) - 1e-3f)
            return true;
    }
    return false;
}

void ReggistaffeCampata(const TDatiTravata& t, const TArrayFerroTravata& ferri, int k, int bracci,
                        TVetCampVer& cv)
{
    if (cv.Sez.empty())
        return;
    int primo = 0, ultimo = 0;
    TrattiCampataManip(t, k, primo, ultimo);
    if (primo == 0)
        return;
    const int nec = std::clamp(bracci, 2, 255);
    cv.NuRegSupNec = cv.NuRegInfNec = static_cast<uint8_t>(nec);
    float x0 = cv.Sez.front().Pt.X, x1 = x0;
    for (const auto& z : cv.Sez) {
        x0 = std::min(x0, z.Pt.X);
        x1 = std::max(x1, z.Pt.X);
    }
    // Only where stirrups stand.
    if (!cv.Blocchi.empty()) {
        float b0 = cv.Blocchi.front().xi, b1 = cv.Blocchi.front().xf;
        for (const auto& b : cv.Blocchi) {
            b0 = std::min(b0, b.xi);
            b1 = std::max(b1, b.xf);
        }
        if (b1 > b0) {
            x0 = std::max(x0, b0);
            x1 = std::min(x1, b1);
        }
    }
    // The end stirrups stand at least the bars' depth and their own bar
    // inside the span's end sections (a free end has the bars' ends at
    // that depth from its face too).
    const float margine = std::max(0.0f, AsseFerriLinea(t)) + 1.0f;
    x0 += margine;
    x1 -= margine;
    if (x1 < x0)
        return;
    std::vector<float> xs;
    for (const auto& z : cv.Sez)
        if (z.Pt.X >= x0 && z.Pt.X <= x1)
            xs.push_back(z.Pt.X);
    for (int j = 0; j < 9; ++j)
        xs.push_back(x0 + (x1 - x0) * static_cast<float>(j) / 8.0f);
    // Bars by diameter crossing each abscissa: top (0) and bottom (1), top
    // flange (2), bottom flange (3) and web (4) bars.
    enum : std::size_t { Sup, Inf, AlaSup, AlaInf, Parete, NumListe };
    std::vector<std::array<std::array<int, 61>, NumListe>> conta(xs.size());
    for (const auto& f : ferri) {
        if (f.Nv < 2 || f.Num <= 0 || f.fi > 60)
            continue;
        int faccia = -1; // -1: by where it crosses
        switch (f.TipoFerro) {
        case checkdata::TF_DirittoSup:
        case checkdata::TF_MonconeSupSx:
        case checkdata::TF_MonconeSupDx:
            faccia = 0;
            break;
        case checkdata::TF_DirittoInf:
        case checkdata::TF_MonconeInfSx:
        case checkdata::TF_MonconeInfDx:
            faccia = 1;
            break;
        case checkdata::TF_Sagomato:
        case checkdata::TF_Mollettone:
            break;
        case checkdata::TF_DirittoAlaSup:
            faccia = AlaSup;
            break;
        case checkdata::TF_DirittoAlaInf:
            faccia = AlaInf;
            break;
        case checkdata::TF_FerroDiPareteAnima_Inf:
        case checkdata::TF_FerroDiPareteAnima_Sup:
            faccia = Parete;
            break;
        default:
            continue;
        }
        for (std::size_t q = 0; q < xs.size(); ++q) {
            const float x = xs[q];
            // One crossing of the vertical through x is enough: a bar's
            // own legs and hooks do not count it twice.
            for (int j = 1; j < f.Nv; ++j) {
                float y = 0;
                if (!QuotaLatoFerroInX(f, j, x, y))
                    continue;
                int fc = faccia;
                if (fc < 0) {
                    float h = 0;
                    const float yi = QuotaIntradossoManip(t, primo, ultimo, x, h);
                    fc = y > yi + h / 2 ? 0 : 1;
                }
                conta[q][static_cast<std::size_t>(fc)][f.fi] += f.Num;
                break;
            }
        }
    }
    // The largest diameter of list fc with at least `minimo` bars at every
    // abscissa (0 none): the faces need a bar at each leg, a flange or the
    // web one bar.
    std::array<uint8_t, NumListe> fiReg{};
    for (std::size_t fc = 0; fc < NumListe; ++fc) {
        const int minimo = fc == Sup || fc == Inf ? nec : 1;
        for (int d = 60; d > 0 && fiReg[fc] == 0; --d) {
            bool ovunque = true;
            for (const auto& c : conta)
                ovunque = ovunque && c[fc][static_cast<std::size_t>(d)] >= minimo;
            if (ovunque)
                fiReg[fc] = static_cast<uint8_t>(d);
        }
    }
    cv.FiRegSup = fiReg[Sup];
    cv.FiRegInf = fiReg[Inf];
    if (cv.FiRegSup == 0)
        cv.Avvisi.push_back("Reggistaffe sup insufficenti");
    if (cv.FiRegInf == 0)
        cv.Avvisi.push_back("Reggistaffe inf insufficenti");
    // One diameter holds the flanges' stirrups: a flange without its own
    // holders takes the other's.
    uint8_t dS = fiReg[AlaSup], dI = fiReg[AlaInf];
    if (dS == 0)
        dS = dI;
    if (dI == 0)
        dI = dS;
    if (dS == dI)
        cv.FiRegInt = dS;
    else
        cv.Avvisi.push_back("Reggistaffe ala inf(Ø" + std::to_string(dI) + ") e sup(Ø" + std::to_string(dS) +
                            ") diversi");
    if (fiReg[Parete] > 0)
        cv.FiPar = fiReg[Parete];
}

void AttivaVerificheTravataManipolazione(TSessioneManipolazioneTravata& s)
{
    s.EseguiVerificheTravata = [](TSessioneManipolazioneTravata& z) { VerificheTravataManipolazione(z); };
}

} // namespace drawings
