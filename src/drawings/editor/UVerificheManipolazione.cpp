#include "drawings/editor/UVerificheManipolazione.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UVerificheSLU2.h"

namespace drawings {

namespace {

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

// The level of the bottom face at abscissa x along the span's pieces.
float QuotaIntradossoManip(const TDatiTravata& t, int primo, int ultimo, float x, float& h)
{
    int i = primo;
    for (int j = primo; j <= ultimo; ++j)
        if (x >= std::min(t.LineaIntradosso[j].s.X, t.LineaIntradosso[j].D.X) - 1e-3f)
            i = j;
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

} // namespace

void VerificheTravataManipolazione(TSessioneManipolazioneTravata& s)
{
    const auto& campate = s.CampateTravata();
    const std::size_t n = campate.size();
    if (s.CampateVerifica.size() < n + 1)
        s.CampateVerifica.resize(n + 1);
    for (auto& c : s.CampateVerifica)
        c = {};
    s.MaxResFl = s.MaxResTg = 0;
    if (n == 0)
        return;

    // The edited bars into copies of the span records, as the run's second
    // check lays the bars of a line into its spans.
    std::vector<checkdata::TCampata> copie(campate.begin(), campate.end());
    {
        checkdata::TCampata::FileApri(false);
        struct TChiudi {
            ~TChiudi() { checkdata::TCampata::FileChiudi(); }
        } chiudi;
        checks::RegistraFerriPosatiCampate(s.Modello(), s.Dati.TravataCorrente,
                                           FerriInMillimetriManip(s.Dati, s.Ferri), copie);
    }

    for (std::size_t v = 0; v < n; ++v)
        VerificaSezioniTravata(s, static_cast<int>(v) + 1, copie[v]);
}

void VerificaSezioniTravata(TSessioneManipolazioneTravata& s, int k, const checkdata::TCampata& conFerri)
{
    using P = checkdata::TCampataPreFleSLU;
    if (k < 1 || static_cast<std::size_t>(k) >= s.CampateVerifica.size())
        return;
    s.CampateVerifica[static_cast<std::size_t>(k)] = {};
    if (conFerri.Mater != checkdata::MatCA)
        return;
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
    try {
        r = checks::RiverificaCampata(s.Modello(), conFerri, base);
    } catch (const std::exception&) {
        return;
    }
    if (!r.Record || (r.Esito != checks::TEsitoElemento::Superato && r.Esito != checks::TEsitoElemento::Fallito))
        return;
    int primo = 0, ultimo = 0;
    TrattiCampataManip(s.Dati, k, primo, ultimo);
    if (primo == 0)
        return;
    const float xa = s.Dati.PuntoAppoggio[primo].X, xb = s.Dati.PuntoAppoggio[ultimo + 1].X;
    const auto pf = r.Record->Mat_CA.PreFle(0);
    auto& cv = s.CampateVerifica[static_cast<std::size_t>(k)];
    cv.h = s.Dati.AltezzeTratto[primo][0];
    for (std::size_t e = 0; e < 3; ++e) {
        const uint8_t* m = pf.data() + P::ValResSezTrave + 140 * e;
        const float x = std::clamp(xa + ValoreManip(pf.data(), P::Xpos + 4 * e), std::min(xa, xb),
                                   std::max(xa, xb));
        TSezVer sez;
        float h = 0;
        const float y = QuotaIntradossoManip(s.Dati, primo, ultimo, x, h);
        sez.Pt = {x, y};
        sez.xsi = sez.xsf = x;
        sez.ysi = y;
        sez.ysf = y + h;
        const float med = ValoreManip(m, checks::MomRes::Mx), mrd = ValoreManip(m, checks::MomRes::MRx);
        const float coeff = ValoreManip(m, checks::MomRes::CoeffSic);
        sez.InvSlu[med < 0 ? 0 : 1][5] = med;
        if (senzaBarre) {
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
        s.MaxResFl = std::max({s.MaxResFl, sez.MomResInf, sez.MomResSup});
        cv.Sez.push_back(sez);
    }
}

void AttivaVerificheTravataManipolazione(TSessioneManipolazioneTravata& s)
{
    s.EseguiVerificheTravata = [](TSessioneManipolazioneTravata& z) { VerificheTravataManipolazione(z); };
}

} // namespace drawings
