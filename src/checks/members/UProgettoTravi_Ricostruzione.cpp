// The beam designed as a whole: stirrup legs and torsion bars, the evening
// out of the designed bars along the span, the check-and-rebuild loop, the
// check of given bars and the second check with the bars a beam line laid.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "checkdata/sections/UCopriferro.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoTravi.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor/Errori.h"

namespace checks {

using checkdata::TListaCarichiSezione;
using quarnet::TSezioneNew;

namespace {

// Passes of the check-and-rebuild loop of one span.
constexpr int MaxPassateRicostruzioneTrave = 101;
// Check sections of an element as the beam line's layout lays them.
constexpr size_t SezioniElementoPosa = 9;
// The width (cm) the layout gives a support the check takes at its axis:
// its least unit, a millimetre, so that the support still carries the
// span (a support of no width is a free end to the layout).
constexpr float LarghezzaAppoggioAlloAsse = 0.1f;

TGeometriaSezioneTrave GeometriaRicTrave(const TDatiProgettoTraveCA& in, const TRisultatoTraveCA& r)
{
    TGeometriaSezioneTrave g = in.Geo;
    if (in.Accoppiamento)
        g.DiamStaffe = 10;
    g.Bracci = std::max<uint8_t>(r.Bracci, 2);
    return g;
}

bool EstremoRicTrave(const TDatiProgettoTraveCA& in, size_t e, size_t s, size_t ne, size_t ns)
{
    return (e == 0 && s == 0 && in.EstremoInizio) || (e == ne - 1 && s == ns - 1 && in.EstremoFine);
}

float LuceRicTrave(const TDatiProgettoTraveCA& in)
{
    return AscissaPuntoVerifica(static_cast<int>(in.Tratti.size()), 9, in.Tratti);
}

// The data of one section's design as the span's design set them.
TDatiSezioneTrave DatiSezioneRicTrave(const TDatiProgettoTraveCA& in, const TRisultatoTraveCA& r)
{
    TDatiSezioneTrave d;
    d.Norma = in.Norma;
    d.Classe = in.Classe;
    d.Dissipativa = in.Dissipativa;
    d.Geo = GeometriaRicTrave(in, r);
    d.Mat = in.Mat;
    d.MinTrazInf = r.MinTrazInf;
    d.MinTrazSup = r.MinTrazSup;
    d.MinInf = d.MinSup = r.MinFacce;
    d.MuPhi = r.MuPhi;
    d.Accoppiamento = in.Accoppiamento;
    d.CampoElastico = in.CampoElastico;
    d.SecondoRegistro = r.SecondoRegistro;
    return d;
}

void ControllaFormaRicTrave(const TDatiProgettoTraveCA& in, const TRisultatoTraveCA& r)
{
    if (in.Carichi.empty() || r.Sezioni.size() != in.Carichi.size())
        throw vantor::ERangeError("sezioni della trave non corrispondenti ai carichi");
    for (size_t e = 0; e < in.Carichi.size(); ++e)
        if (r.Sezioni[e].size() != in.Carichi[e].size())
            throw vantor::ERangeError("sezioni della trave non corrispondenti ai carichi");
}

// A rectangle (or the web of a flanged section) with `n` bars of one
// diameter on each face, spread across the web between the stirrup legs'
// corners.
void DisponiFerriDatiRicTrave(const TGeometriaSezioneTrave& g, const TFerriDatiSezioneTrave& d, TSezioneNew& sez)
{
    const TFormaCLS& f = g.Forma;
    sez.Ferri.clear();
    sez.Poligoni.clear();
    if (!quarnet::DisponiVerticiSezioneGen('R', f.B, f.H, 0, 0, 0, 0, 0, 0, 0, 0, sez))
        throw vantor::ESituazioneNonPrevista("sezione della trave non rettangolare");
    auto faccia = [&](int n, uint8_t diam, int segno) {
        const float a = static_cast<float>(checkdata::AsseBarraDaFaccia(g.Copriferro, g.DiamStaffe, diam));
        const float x0 = -f.B / 2 + a, x1 = f.B / 2 - a, y = segno * (f.H / 2 - a);
        for (int i = 0; i < n; ++i) {
            const float x = n > 1 ? x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
            if (static_cast<int>(sez.Ferri.size()) >= quarnet::MaxFerriSezione)
                throw vantor::ERangeError("barre della sezione oltre 1501");
            sez.Ferri.push_back({x, y, diam, static_cast<float>(diam)});
        }
    };
    faccia(d.NumSup, d.DiamSup, +1);
    faccia(d.NumInf, d.DiamInf, -1);
    ApplicaAlaSezioneTrave(g, sez);
}

} // namespace

uint8_t CalcolaNumeroBracciStaffe(float B, float a, float passoGambe)
{
    const float w = B - 2 * a;
    if (!(passoGambe > 0) || !(w > 0))
        return 2;
    const int n = static_cast<int>(std::ceil(w / passoGambe - 1e-6)) + 1;
    return static_cast<uint8_t>(std::clamp(n, 2, 20));
}

TTorsioneTraveCA ArmaturaTorsioneTraveCA(float B, float H, float a, float T, float V, float fcd, float fyd,
                                         float cotMin, float cotMax)
{
    TTorsioneTraveCA r;
    if (!(B > 0) || !(H > 0) || !(fcd > 0) || !(fyd > 0))
        throw vantor::EMovra("Sezione o materiali non validi per la torsione della trave");
    cotMax = std::max(cotMax, cotMin);
    // The tube of the stirrup road's check as well.
    const TTuboTorsioneCA tubo = TuboTorsioneRettangoloCA(B, H, static_cast<double>(B) * H, a);
    const double t = tubo.t, A = tubo.A, um = tubo.um;
    if (!(A > 0))
        throw vantor::EMovra("Sezione della trave troppo sottile per la verifica a torsione");
    const double d = H - a;
    const double V0 = 0.9 * d * B * 0.5 * fcd, T0 = 2.0 * A * t * 0.5 * fcd;
    const double k = std::fabs(V) / V0 + std::fabs(T) / T0;
    return TraliccioTorsioneCA(A, um, t, k, T, fyd, cotMin, cotMax);
}

TTorsioneTraveCA TraliccioTorsioneCA(double A, double um, double t, double k, float T, float fyd, float cotMin,
                                     float cotMax)
{
    TTorsioneTraveCA r;
    double c = cotMax;
    if (k > 0) {
        if (k > 0.5) {
            r.Bielle = false;
            c = cotMin;
        } else {
            c = std::min<double>(cotMax, (1.0 + std::sqrt(1.0 - 4.0 * k * k)) / (2.0 * k));
            if (c < cotMin - 1e-9) {
                r.Bielle = false;
                c = cotMin;
            }
        }
    }
    r.CotTeta = static_cast<float>(c);
    r.A = static_cast<float>(A);
    r.um = static_cast<float>(um);
    r.t = static_cast<float>(t);
    r.AreaLongitudinale = static_cast<float>(std::fabs(T) * um * c / (2.0 * A * fyd));
    return r;
}

// The largest diameter of each bar set over the span's sections: the span
// is laid with one diameter per set.
static TDiametriTrave DiametriMassimiCampata(const TRisultatoTraveCA& r)
{
    TDiametriTrave dMax{0, 0, 0};
    for (const auto& el : r.Sezioni)
        for (const auto& s : el) {
            dMax.Main = std::max(dMax.Main, s.Diametri.Main);
            dMax.Spigoli = std::max(dMax.Spigoli, s.Diametri.Spigoli);
            dMax.Secondo = std::max(dMax.Secondo, s.Diametri.Secondo);
        }
    return dMax;
}

void UniformaFerriCampataCa(TRisultatoTraveCA& r)
{
    if (r.Sezioni.empty() || r.Sezioni.front().empty())
        return;
    // One diameter per bar set along the span.
    const TDiametriTrave dMax = DiametriMassimiCampata(r);
    // Stations: the distinct abscissae, each with the most bars of the
    // sections that lie there (the end of an element and the start of the
    // next are one place).
    std::vector<TSezioneTraveProgettata*> tutte;
    for (auto& el : r.Sezioni)
        for (auto& s : el) {
            s.Diametri = dMax;
            tutte.push_back(&s);
        }
    std::vector<float> xs;
    for (const auto* s : tutte)
        xs.push_back(s->x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::fabs(a - b) < 1e-3f; }), xs.end());
    auto stazione = [&](float x) {
        const auto it = std::lower_bound(xs.begin(), xs.end(), x - 1e-3f);
        return static_cast<size_t>(std::min<std::ptrdiff_t>(it - xs.begin(), static_cast<std::ptrdiff_t>(xs.size()) - 1));
    };
    auto estendi = [&](auto membro) {
        std::vector<int> st(xs.size(), 0);
        for (const auto* s : tutte)
            st[stazione(s->x)] = std::max<int>(st[stazione(s->x)], s->Conti.*membro);
        for (auto* s : tutte) {
            const size_t k = stazione(s->x);
            int v = st[k];
            if (k > 0)
                v = std::max(v, st[k - 1]);
            if (k + 1 < st.size())
                v = std::max(v, st[k + 1]);
            s->Conti.*membro = static_cast<uint8_t>(std::clamp(v, 0, 255));
        }
    };
    estendi(&TContiFerriTrave::MainSup);
    estendi(&TContiFerriTrave::MainInf);
    estendi(&TContiFerriTrave::SecSup);
    estendi(&TContiFerriTrave::SecInf);
    const int continue_ = static_cast<int>(std::lround(r.ContinueSup));
    for (auto* s : tutte) {
        s->Conti.MainSup = static_cast<uint8_t>(std::clamp(std::max<int>(s->Conti.MainSup, continue_), 0, 255));
        s->Conti.SecSup = static_cast<uint8_t>(std::clamp(std::max<int>(s->Conti.SecSup, r.ContinueSecSup), 0, 255));
    }
}

namespace {

// One bar set of the span laid by the beam line's layout: the counts of
// `inf` and `sup` of every section handed over and replaced by those the
// laid bars give, never below what the section asked for (the layout
// serves each station with at least the bars asked round it; a section it
// left short would be raised by the rebuild and lowered again by the next
// layout, pass after pass). False, counts untouched, when the layout
// refuses the span.
bool PosaInsiemeRicTrave(const TDatiProgettoTraveCA& in, TRisultatoTraveCA& r, uint8_t diam,
                         uint8_t TContiFerriTrave::*inf, uint8_t TContiFerriTrave::*sup)
{
    const size_t ne = r.Sezioni.size(), ns = r.Sezioni.front().size();
    TPosaFerriCampata p = in.Posa;
    // The line lays a span from axis to axis of its supports, its stations
    // every eighth from their faces; the check sections run from a
    // column's face and from the axis of any other support. The end
    // elements reach the axes by the check's own offset, and each support
    // is laid as wide as puts its face on the check's first section: a
    // column as it is, a support the check takes at its axis (a beam) as
    // one of no width that still carries the span, not as its own width
    // past the axis (that stretched the layout's span by half of it).
    p.Tratti = in.Tratti;
    auto filo = [](float filo, float& appoggio) {
        appoggio = std::max(appoggio, 0.0f);
        if (filo < 0)
            return appoggio / 2;
        appoggio = filo > 0 ? 2 * filo : appoggio > 0 ? LarghezzaAppoggioAlloAsse : 0.0f;
        return filo;
    };
    p.Tratti.front() += filo(p.FiloInizio, p.AppoggioInizio);
    p.Tratti.back() += filo(p.FiloFine, p.AppoggioFine);
    if (p.Pendenze.size() != ne)
        p.Pendenze.clear();
    p.B = in.Geo.Forma.B;
    p.H = in.Geo.Forma.H;
    p.Copriferro = in.Geo.Copriferro + in.Geo.DiamStaffe / 10.0f + diam / 20.0f;
    p.Diametro = diam;
    p.Inf.assign(ne, std::vector<int>(ns, 0));
    p.Sup.assign(ne, std::vector<int>(ns, 0));
    for (size_t e = 0; e < ne; ++e)
        for (size_t k = 0; k < ns; ++k) {
            p.Inf[e][k] = r.Sezioni[e][k].Conti.*inf;
            p.Sup[e][k] = r.Sezioni[e][k].Conti.*sup;
        }
    const auto chiesti = p;
    std::string errore;
    if (!in.Posatore(p, errore)) {
        r.ErrorePosa = errore.empty() ? "campata non posata" : errore;
        return false;
    }
    if (p.Inf.size() != ne || p.Sup.size() != ne) {
        r.ErrorePosa = "barre posate non corrispondenti alle sezioni della campata";
        return false;
    }
    for (size_t e = 0; e < ne; ++e)
        if (p.Inf[e].size() != ns || p.Sup[e].size() != ns) {
            r.ErrorePosa = "barre posate non corrispondenti alle sezioni della campata";
            return false;
        }
    for (size_t e = 0; e < ne; ++e)
        for (size_t k = 0; k < ns; ++k) {
            auto& c = r.Sezioni[e][k].Conti;
            c.*inf = static_cast<uint8_t>(std::clamp(std::max(p.Inf[e][k], chiesti.Inf[e][k]), 0, 255));
            c.*sup = static_cast<uint8_t>(std::clamp(std::max(p.Sup[e][k], chiesti.Sup[e][k]), 0, 255));
        }
    return true;
}

} // namespace

void UniformaFerriCampataCa(const TDatiProgettoTraveCA& in, TRisultatoTraveCA& r)
{
    if (!in.Posatore) {
        UniformaFerriCampataCa(r);
        return;
    }
    // The layout lays elements of nine check sections each, as the beam
    // line's stations; any other span is evened out by the design's own
    // rule, and says so.
    const size_t ns = r.Sezioni.empty() ? 0 : r.Sezioni.front().size();
    bool nove = ns == SezioniElementoPosa;
    for (const auto& el : r.Sezioni)
        nove = nove && el.size() == ns;
    if (!nove) {
        r.ErrorePosa = "elementi della campata senza nove sezioni di verifica ciascuno";
        UniformaFerriCampataCa(r);
        return;
    }
    if (in.Tratti.size() != r.Sezioni.size()) {
        r.ErrorePosa = "lunghezze degli elementi della campata non corrispondenti";
        UniformaFerriCampataCa(r);
        return;
    }
    // One diameter per bar set along the span.
    const TDiametriTrave dMax = DiametriMassimiCampata(r);
    const auto prima = r.Sezioni;
    // The bars a section needs also run on to the next check section each
    // way (the tension envelope shifted along the span, EN 1992-1-1
    // 9.2.1.3 (2)): the layout lays what the line lays, never less.
    TRisultatoTraveCA estesa = r;
    UniformaFerriCampataCa(estesa);
    for (auto& el : r.Sezioni)
        for (auto& s : el)
            s.Diametri = dMax;
    bool secondo = false;
    for (const auto& el : r.Sezioni)
        for (const auto& s : el)
            secondo = secondo || s.Conti.SecInf > 0 || s.Conti.SecSup > 0;
    r.ErrorePosa.clear();
    if (!PosaInsiemeRicTrave(in, r, dMax.Main, &TContiFerriTrave::MainInf, &TContiFerriTrave::MainSup) ||
        (secondo &&
         !PosaInsiemeRicTrave(in, r, dMax.Secondo, &TContiFerriTrave::SecInf, &TContiFerriTrave::SecSup))) {
        r.Sezioni = prima;
        UniformaFerriCampataCa(r);
        return;
    }
    for (size_t e = 0; e < r.Sezioni.size(); ++e)
        for (size_t k = 0; k < ns; ++k) {
            auto& c = r.Sezioni[e][k].Conti;
            const auto& x = estesa.Sezioni[e][k].Conti;
            c.MainInf = std::max(c.MainInf, x.MainInf);
            c.MainSup = std::max(c.MainSup, x.MainSup);
            c.SecInf = std::max(c.SecInf, x.SecInf);
            c.SecSup = std::max(c.SecSup, x.SecSup);
        }
}

bool VerificaSezioniTraveCA(const TDatiProgettoTraveCA& in, TRisultatoTraveCA& r)
{
    ControllaFormaRicTrave(in, r);
    const auto geo = GeometriaRicTrave(in, r);
    const size_t ne = r.Sezioni.size(), ns = r.Sezioni.front().size();
    for (auto& el : r.Sezioni)
        for (auto& sp : el) {
            DisponiArmaturaSezioneTrave(geo, sp.Diametri, sp.Conti, sp.Sezione);
            sp.AreaInf = static_cast<float>(AreaFacciaInferiore(sp.Conti, sp.Diametri));
            sp.AreaSup = static_cast<float>(AreaFacciaSuperiore(sp.Conti, sp.Diametri));
        }
    if (in.StatiLimite)
        MomentiResistentiEstremiTrave(in.Norma, in.Classe, r.Sezioni.front().front().Sezione,
                                      r.Sezioni.back().back().Sezione, in.Mat.Slu, false, r.MomentiEstremi);
    bool ok = !r.ArmaturaMassima;
    int verificate = 0;
    for (size_t e = 0; e < ne; ++e)
        for (size_t s = 0; s < ns; ++s) {
            auto& sp = r.Sezioni[e][s];
            if (sp.NonVerificata) {
                // Left to the lattice: not checked, never passed.
                sp.CoeffSlu = 100;
                sp.CombinazioneSlu = -1;
                sp.Verificata = false;
                continue;
            }
            ++verificate;
            const TListaCarichiSezione* sld = in.CarichiSld.empty() ? nullptr : &in.CarichiSld[e].at(s);
            if (!VerificaSezioneTraveCA(in, r, in.Carichi[e][s], sld, EstremoRicTrave(in, e, s, ne, ns),
                                        r.Sezioni[e][s]))
                ok = false;
        }
    r.Verificata = ok && verificate > 0;
    return r.Verificata;
}

void ProgettaBarreContinueTrave2(const TDatiProgettoTraveCA& in, const TRisultatoTraveCA& r, int& K2, int& K3)
{
    ControllaFormaRicTrave(in, r);
    K2 = K3 = 0;
    const TDatiSezioneTrave base = DatiSezioneRicTrave(in, r);
    const size_t ne = r.Sezioni.size(), ns = r.Sezioni.front().size();
    int N2 = 0, N3 = 0;
    for (int estremo = 0; estremo < 2; ++estremo) {
        const size_t e = estremo == 0 ? 0 : ne - 1, s = estremo == 0 ? 0 : ns - 1;
        const auto& sp = r.Sezioni[e][s];
        TDatiSezioneTrave ds = base;
        ds.Diametri = sp.Diametri;
        ds.Estremo = estremo == 0 ? in.EstremoInizio : in.EstremoFine;
        ds.FattoreBilancio = 0.5f;
        ds.ZonaCritica = true;
        ds.SogliaMomento = 90;
        TContiFerriTrave conti = sp.Conti;
        TSezioneNew sez;
        TEsitoSezioneTrave es;
        ProgettaArmaturaSezioneTrave(ds, in.Carichi[e][s], conti, sez, es);
        N2 = std::max<int>(N2, conti.MainSup);
        N3 = std::max<int>(N3, conti.SecSup);
    }
    const auto& d0 = r.Sezioni.front().front().Diametri;
    CalcolaBarreContinueQuartoArmatura2(std::max<int>(r.Bracci, 2), d0.Spigoli, N2, d0.Spigoli, N3, d0.Main, K2, K3);
}

bool RicostruisciArmatureTraveCA(const TDatiProgettoTraveCA& in, TRisultatoTraveCA& r)
{
    ControllaFormaRicTrave(in, r);
    if (r.ArmaturaMassima)
        return false;
    const TDatiSezioneTrave base = DatiSezioneRicTrave(in, r);
    const size_t ne = r.Sezioni.size(), ns = r.Sezioni.front().size();
    // The bars kept along the span follow the ends' bars as they grow.
    if (!in.SenzaDettagli && ns >= 2 && BarreContinueRichiesteTrave(in)) {
        int K2 = 0, K3 = 0;
        ProgettaBarreContinueTrave2(in, r, K2, K3);
        r.ContinueSup = std::max(r.ContinueSup, static_cast<float>(K2));
        r.ContinueSecSup = std::max(r.ContinueSecSup, K3);
    }
    const float L = LuceRicTrave(in);
    const auto& f = in.Geo.Forma;
    const bool prem = in.Geo.TraliccioPrem;
    bool cresciuta = false;
    for (size_t e = 0; e < ne; ++e)
        for (size_t s = 0; s < ns; ++s) {
            auto& sp = r.Sezioni[e][s];
            if (sp.Verificata || sp.NonVerificata)
                continue;
            // A lattice beam is rebuilt near its ends only: the first three
            // sections of its first element, the seventh on of its last.
            if (prem && !((e == 0 && s <= 2) || (e + 1 == ne && s >= 6)))
                continue;
            TDatiSezioneTrave ds = base;
            ds.Diametri = sp.Diametri;
            ds.Estremo = EstremoRicTrave(in, e, s, ne, ns);
            ds.ZonaCritica = sp.ZonaCritica;
            if (sp.ZonaCritica)
                ds.MinInf = ds.MinSup = std::max(ds.MinInf, r.MinFacceZonaCritica);
            ds.FattoreBilancio = RapportoMinimoArmaturaCompressaTrave(in.Norma, in.Classe, L, f.H, sp.x,
                                                                      sp.ZonaCritica, in.Dissipativa);
            // A combination whose moments are both below 90 daN·cm needs no
            // section calculation.
            ds.SogliaMomento = 90;
            const TContiFerriTrave prima = sp.Conti;
            TContiFerriTrave conti = prima;
            conti.MainSup = static_cast<uint8_t>(std::max<int>(conti.MainSup, std::lround(r.ContinueSup)));
            conti.SecSup = static_cast<uint8_t>(std::clamp<int>(std::max<int>(conti.SecSup, r.ContinueSecSup), 0, 255));
            TSezioneNew sez;
            TEsitoSezioneTrave es;
            ProgettaArmaturaSezioneTrave(ds, in.Carichi[e][s], conti, sez, es);
            r.Passate += es.Passate;
            r.ControlliSezione += es.ControlliSezione;
            // The section design saw no need (the section failed a check it
            // does not make: damage limitation, detailing): the failed face
            // grows by one step.
            if (conti == prima) {
                bool inf = sp.CodiceDettaglioInf != CodiceVerifica::Ok || sp.CodiceAppoggio != CodiceVerifica::Ok;
                bool sup = sp.CodiceDettaglioSup != CodiceVerifica::Ok;
                if (sp.CodiceSlu != CodiceVerifica::Ok || sp.CodiceSld != CodiceVerifica::Ok) {
                    const auto& l = in.Carichi[e][s];
                    const bool tesoSup = sp.CombinazioneSlu >= 0 && sp.CombinazioneSlu < static_cast<int>(l.size()) &&
                                         l[static_cast<size_t>(sp.CombinazioneSlu)].M1 > 0;
                    (tesoSup ? sup : inf) = true;
                }
                if (!inf && !sup)
                    continue;
                uint8_t maxMain = 0, minMain = 0;
                if (prem)
                    CalcolaNumeroFerriStrato(ds.Diametri.Main, ds.DieciCm, true, ds.Accoppiamento, 0,
                                             ds.FattoreBilancio, 2, f.B,
                                             static_cast<float>(checkdata::AsseBarraDaFaccia(ds.Geo.Copriferro, ds.Geo.DiamStaffe, ds.Diametri.Main)),
                                             maxMain, minMain);
                else
                    CalcolaNumeroFerriStrato(ds.Diametri.Main, ds.DieciCm, false, ds.Accoppiamento, 0,
                                             ds.FattoreBilancio, conti.SpigoliSup, f.B,
                                             ds.Geo.DiamStaffe / 10.0f + ds.Geo.Copriferro +
                                                 ds.Diametri.Spigoli / 20.0f,
                                             maxMain, minMain);
                uint8_t maxInf = maxMain, maxSup = maxMain;
                if (!prem)
                    LimitiFerriFacceTrave(ds.Geo, ds.Diametri, maxMain, maxInf, maxSup);
                IncrementaFerriTraveFacce(!prem, inf, sup, conti, ds.Diametri, maxInf, maxSup,
                                          prem ? 0 : conti.SpigoliSup, ds.FattoreBilancio);
            }
            if (!(conti == prima)) {
                sp.Conti = conti;
                sp.Ricostruita = true;
                cresciuta = true;
            }
        }
    return cresciuta;
}

void ProgettaVerificaTraveCA(const TDatiProgettoTraveCA& in, TRisultatoTraveCA& r)
{
    ProgettaArmatureTraveCA(in, r);
    r.PassateVerifica = 0;
    if (r.ArmaturaMassima)
        return;
    for (;;) {
        UniformaFerriCampataCa(in, r);
        ++r.PassateVerifica;
        if (VerificaSezioniTraveCA(in, r) || r.PassateVerifica >= MaxPassateRicostruzioneTrave)
            break;
        if (!RicostruisciArmatureTraveCA(in, r))
            break;
    }
}

void VerificaTraveFerriDatiCA(const TDatiProgettoTraveCA& in, const std::vector<std::vector<TFerriDatiSezioneTrave>>& dati,
                              TRisultatoTraveCA& r)
{
    if (in.Carichi.empty() || dati.size() != in.Carichi.size())
        throw vantor::ERangeError("barre date della trave non corrispondenti alle sezioni");
    const size_t ne = in.Carichi.size(), ns = in.Carichi.front().size();
    const auto geo = GeometriaRicTrave(in, r);
    const float L = LuceRicTrave(in);
    r.ArmaturaMassima = false;
    r.Fattibile = true;
    r.Sezioni.assign(ne, std::vector<TSezioneTraveProgettata>(ns));
    bool ok = true;
    for (size_t e = 0; e < ne; ++e) {
        if (dati[e].size() != ns || in.Carichi[e].size() != ns)
            throw vantor::ERangeError("barre date della trave non corrispondenti alle sezioni");
        for (size_t s = 0; s < ns; ++s) {
            const auto& d = dati[e][s];
            if (d.NumInf < 0 || d.NumSup < 0 || (d.NumInf > 0 && d.DiamInf == 0) || (d.NumSup > 0 && d.DiamSup == 0))
                throw vantor::EMovra("Barre date della trave non valide");
            auto& sp = r.Sezioni[e][s];
            sp.x = AscissaPuntoVerifica(static_cast<int>(e + 1), static_cast<int>(s + 1), in.Tratti);
            sp.ZonaCritica = SezioneInZonaCriticaTrave(in.Norma, in.Classe, in.Dissipativa, L, sp.x, in.Geo.Forma.H,
                                                       static_cast<int>(e), static_cast<int>(s), static_cast<int>(ne),
                                                       in.ZonaDoppiaInizio, in.ZonaDoppiaFine) != 0;
            // The detailing rules read one diameter: the thinner face's.
            const uint8_t dMin = static_cast<uint8_t>(std::min(d.NumInf > 0 ? d.DiamInf : 255, d.NumSup > 0 ? d.DiamSup : 255));
            sp.Diametri = {dMin, dMin, dMin};
            sp.Conti = {};
            DisponiFerriDatiRicTrave(geo, d, sp.Sezione);
            sp.AreaInf = static_cast<float>(AreaBarreTrave(d.NumInf, d.DiamInf));
            sp.AreaSup = static_cast<float>(AreaBarreTrave(d.NumSup, d.DiamSup));
            const TListaCarichiSezione* sld = in.CarichiSld.empty() ? nullptr : &in.CarichiSld[e].at(s);
            if (!VerificaSezioneTraveCA(in, r, in.Carichi[e][s], sld, EstremoRicTrave(in, e, s, ne, ns), sp))
                ok = false;
        }
    }
    if (in.StatiLimite)
        MomentiResistentiEstremiTrave(in.Norma, in.Classe, r.Sezioni.front().front().Sezione,
                                      r.Sezioni.back().back().Sezione, in.Mat.Slu, false, r.MomentiEstremi);
    r.Verificata = ok;
}

int RiverificaTraveFerriPosatiCA(const TDatiProgettoTraveCA& in, const TRisultatoTraveCA& progetto,
                                 const std::vector<std::vector<TFerriDatiSezioneTrave>>& posati, TRisultatoTraveCA& r,
                                 std::vector<std::string>& avvisi)
{
    ControllaFormaRicTrave(in, progetto);
    if (posati.size() != progetto.Sezioni.size())
        throw vantor::ERangeError("barre posate della trave non corrispondenti alle sezioni");
    auto finali = posati;
    int aumentate = 0;
    for (size_t e = 0; e < finali.size(); ++e) {
        if (finali[e].size() != progetto.Sezioni[e].size())
            throw vantor::ERangeError("barre posate della trave non corrispondenti alle sezioni");
        for (size_t s = 0; s < finali[e].size(); ++s) {
            auto& f = finali[e][s];
            const auto& p = progetto.Sezioni[e][s];
            bool alzata = false;
            // A face short of its designed steel gets bars of its own
            // diameter (the design's main diameter when it has none) up
            // to the designed area.
            auto alza = [&](int& n, uint8_t& d, float richiesta, const char* faccia) {
                const double posata = AreaBarreTrave(n, d);
                if (posata + 1e-3 >= richiesta)
                    return;
                if (d == 0)
                    d = p.Diametri.Main;
                const int nuovo = static_cast<int>(std::ceil(richiesta / AreaBarreTrave(1, d) - 1e-9));
                char t[256];
                std::snprintf(t, sizeof t,
                              "Elemento %zu, sezione %zu (x = %.1f cm): armatura posata %s %.2f cm² inferiore a "
                              "quella di progetto %.2f cm², portata a %d Ø%d",
                              e + 1, s + 1, static_cast<double>(p.x), faccia, posata, static_cast<double>(richiesta),
                              nuovo, d);
                avvisi.emplace_back(t);
                n = nuovo;
                alzata = true;
            };
            alza(f.NumInf, f.DiamInf, p.AreaInf, "all'intradosso");
            alza(f.NumSup, f.DiamSup, p.AreaSup, "all'estradosso");
            aumentate += alzata ? 1 : 0;
        }
    }
    r = progetto;
    VerificaTraveFerriDatiCA(in, finali, r);
    for (size_t e = 0; e < finali.size(); ++e)
        for (size_t s = 0; s < finali[e].size(); ++s)
            r.Sezioni[e][s].Ricostruita = finali[e][s].NumInf != posati[e][s].NumInf ||
                                          finali[e][s].NumSup != posati[e][s].NumSup;
    return aumentate;
}

} // namespace checks
