// The concrete span checkers of the check run: the span checked from the
// model (rectangular, or the web of a T or L), its ductility and strap
// shear, the bars laid along its beam line, the service checks of its
// sections, the sections its zones choose and the bar spacing. A part of
// the member checkers (UVerificatoriCA).
// The reinforced-concrete member checkers of the check run: rectangular
// columns and rectangular beam spans above the foundations. Each reads its
// element's check sections and loads through the worker's own results and
// envelope object, the section's materials through one helper, and hands
// everything to the member checker.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/sections/UFerriRilevati.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/members/UDuttilitaCampataCA.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/strengthening/UTraviRinforzateCAM.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "checks/frames/UVerificatoriCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/SezioneZ.h"
#include "prefs/UCampiPiano.h"
#include "checks/frames/UVerificatoriCA_Comune.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// The span's checks beyond the ultimate state that the preferences and the
// code ask for: damage-limit bending and shear (the columns' rule), the
// service checks each combination's switches turn on, and the coupling
// beam of a span whose member is one.
TRichiesteCampataCA RichiesteCampataCA(checkdata::TCampata& c, TRisorseVerifica& r)
{
    const auto& pref = checkdata::PreferenzeVerifiche();
    TRichiesteCampataCA rq;
    rq.Sld = ResistenzaSldCA(r, c.Esistente);
    const auto& t = pref.Sle.TraveCA;
    auto& v = c.VerSle;
    v.Rt = t.Rara.TensioniEse, v.Rd = t.Rara.Deformabilita, v.Rf = t.Rara.Fessurazione;
    v.Ft = t.Freq.TensioniEse, v.Fd = t.Freq.Deformabilita, v.Ff = t.Freq.Fessurazione;
    v.Qt = t.Perm.TensioniEse, v.Qd = t.Perm.Deformabilita, v.Qf = t.Perm.Fessurazione;
    // A section enlarged by the assessment's strengthening is not checked in
    // service.
    if (c.Mater == checkdata::MatCA && c.Mat_CA.V().Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) > 0)
        v = {};
    rq.Sle = {v.Rt || v.Rd || v.Rf, v.Ft || v.Fd || v.Ff, v.Qt || v.Qd || v.Qf};
    // A span whose first member is a coupling beam of the model is one.
    if (c.Mater == checkdata::MatCA && c.Aste.Conta() >= 1 && c.Aste.Id.size() > 1) {
        const int g = c.Aste.Id[1].Glob;
        if (g >= 1 && g <= r.Modello.GestioneAste.getNumElemsGlob() &&
            r.Modello.GestioneAste.getAstaGlob(g).SottoTipo == nubrel::TTipoElementoAsta::TraveAccoppiamento) {
            c.Mat_CA.TraAccB().SetBool(checkdata::TCampata_Mat_CA_Nor_TraAcc::Valida, true);
            checkdata::ImpostaPareteEstremiTraveAccoppiamento(r.Modello, g, c);
        }
    }
    return rq;
}

} // namespace

// fctd = 0.7 fctm / γc (NTC 2018 (11.2.3), (11.2.4), (4.1.4)).
TDatiAccoppiamentoCA DatiAccoppiamentoCampataCA(const checkdata::TCampata& c, const TMaterialiSezioneCA& mat)
{
    TDatiAccoppiamentoCA a;
    a.CopriferroNetto = CopriferroNettoTraveAcc(c.Cop);
    const double fctk = 0.7 * (mat.Cls.fctm > 0 ? mat.Cls.fctm : 0.30 * std::pow(mat.fck / 10.0, 2.0 / 3.0) * 10.0);
    a.fctd = static_cast<float>(fctk / mat.gammaCFragile);
    a.UltimoPiano = c.Mat_CA.TraAccB().Bool(checkdata::TCampata_Mat_CA_Nor_TraAcc::UltimoPiano);
    return a;
}

namespace {

bool VerificheAltreCampataCA(checkdata::TCampata& c, TRisorseVerifica& r, const TDatiCampataCA& in,
                             const TEsitoCampataCA& slu, const TMaterialiSezioneCA& mat, const TCarichiElementoCA& car,
                             const TRichiesteCampataCA& rq, TVociSezioniCampataCA& voci)
{
    bool ok = true;
    // Damage limit state, with the bars of the ultimate check.
    {
        auto pf = c.Mat_CA.PreFle(0);
        pf.SetBool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 65, false);
        if (rq.Sld && car.Sld.size() == car.Carichi.size()) {
            TDatiCampataCA d = in;
            d.StatoLimite = 1;
            d.Carichi = car.Sld;
            double coeff = 0;
            ok = VerificaFlessioneSLDCampataCA(d, slu, c, coeff, &voci.Sld) && ok;
        }
    }
    // Service states.
    {
        const auto& t = checkdata::PreferenzeVerifiche().Sle.TraveCA;
        const auto& gen = r.Modello.DatiGenModello.StrutturaDatiGenerali;
        TDatiEsercizioCampataCA e;
        e.B = in.B, e.H = in.H, e.Copriferro = in.Copriferro;
        // A flanged span's stresses, cracks and deflection on the flanged
        // section (the flange's effective width of the bending check).
        e.BAla = in.BAla, e.HAla = in.HAla, e.AlaInferiore = in.AlaInferiore;
        e.DiamStaffe = in.Staffe.DiamMin;
        e.fck = mat.fck, e.fyk = mat.fyk;
        // NTC 2018 (11.2.3) and (11.2.5) when the material gives none (MPa x 10).
        e.fctm = mat.Cls.fctm > 0 ? mat.Cls.fctm : 3.0f * std::pow(mat.fck / 10.0f, 2.0f / 3.0f);
        e.Ecm = mat.Ec > 0 ? static_cast<float>(mat.Ec)
                           : 220000.0f * std::pow((mat.fck / 10.0f + 8.0f) / 10.0f, 0.3f);
        if (mat.Slu.Es > 0)
            e.Es = static_cast<float>(mat.Slu.Es);
        e.n = gen.Materiali.CoeffOmogeneizzazione > 0 ? static_cast<float>(gen.Materiali.CoeffOmogeneizzazione) : 15.0f;
        e.Ascisse = car.Ascisse;
        for (const auto& sz : slu.Sezioni) {
            e.NInf.push_back(sz.NInf);
            e.NSup.push_back(sz.NSup);
        }
        e.DiamInf = slu.DiamInf, e.DiamSup = slu.DiamSup;
        const std::size_t ns = car.Ascisse.size();
        std::size_t mezzo = 0;
        for (std::size_t k = 0; k < ns; ++k)
            if (std::fabs(car.Ascisse[k] - car.Luce / 2) < std::fabs(car.Ascisse[mezzo] - car.Luce / 2))
                mezzo = k;
        e.Posizioni = {0, mezzo, ns > 0 ? ns - 1 : 0};
        const checkdata::TPreferenzeVerificheSleTraveCond* k3[3] = {&t.Rara, &t.Freq, &t.Perm};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& pk = *k3[k];
            e.Carichi[k] = car.Sle[k];
            // A foundation beam rests on the soil along its length: the
            // deflection between two supports does not describe it.
            e.Tensioni[k] = pk.TensioniEse, e.Fessure[k] = pk.Fessurazione;
            e.Frecce[k] = pk.Deformabilita && FormaTipologia(c.Forma) != TFormaTipologia::Fondazione;
            if (pk.CoefTensLimCLS > 0)
                e.CoefCls[k] = pk.CoefTensLimCLS;
            if (pk.CoefTensLimACC > 0)
                e.CoefAcc[k] = pk.CoefTensLimACC;
            // No limit in the preferences: NTC 2018 Tab. 4.1.IV, ordinary
            // environment, little-sensitive bars (w3 frequent, w2 quasi-permanent).
            e.WkMax[k] = pk.AmpiezzaMax > 0 ? pk.AmpiezzaMax : (k == 1 ? 0.4f : 0.3f);
            e.FrecciaMax[k] = pk.FrecciaMax;
        }
        TEsitoEsercizioCampataCA es;
        // Without bars to check, every kind is marked not run: nothing of
        // an earlier run may stay in the record as if checked now.
        // A lattice beam's service behaviour is the lattice's and its
        // phases': not this check's (its middle sections hold no bars here).
        if (!(slu.DiamInf > 0 && slu.DiamSup > 0 && slu.Sezioni.size() == ns) || !in.SezioniTraliccio.empty())
            e.Tensioni = e.Fessure = e.Frecce = {};
        VerificaEsercizioCampataCA(e, c, es);
        ok = es.Verificata && ok;
        ok = EsercizioSezioniCampataCA(e, c, r.SezioniCampata, &voci) && ok;
    }
    // Coupling beam.
    if (c.eDiAccoppiamento()) {
        float vEd = 0;
        ok = VerificaTaglioTraveAccoppiamentoCampataCA(in, DatiAccoppiamentoCampataCA(c, mat), slu, c, vEd) && ok;
    }
    c.EsitoVerifica = ok && c.Mat_CA.EsitoVerifiche(r.Modello, true) ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

} // namespace

namespace {

// Given bars of every check section, when the record holds them for every
// section the check has (elements of up to nine sections, both faces). A
// face with no bars is an empty face, checked as such: its count is 0 and
// it gives no diameter; the least counts and the thinnest diameters are
// those of the faces that hold bars (0 when a face is empty everywhere).
struct TFerriDatiSezioniCA {
    std::vector<std::array<int, 2>> Sezioni; // {bottom, top}
    int MinInf = 0, MinSup = 0;
    float DiamInf = 0, DiamSup = 0;
};
std::optional<TFerriDatiSezioniCA> FerriDatiSezioniCampataCA(const std::vector<std::vector<TFerriFacceSezione>>& tab,
                                                            const std::vector<int>& perElemento,
                                                            bool soloDate = true)
{
    if (tab.size() != perElemento.size())
        return std::nullopt;
    TFerriDatiSezioniCA r;
    constexpr int nessuno = 1 << 20;
    r.MinInf = r.MinSup = nessuno;
    r.DiamInf = r.DiamSup = 1e9f;
    bool barre = false;
    for (std::size_t e = 0; e < tab.size(); ++e) {
        if (perElemento[e] > 9 || tab[e].size() != static_cast<std::size_t>(perElemento[e]))
            return std::nullopt;
        for (int s = 0; s < perElemento[e]; ++s) {
            const auto& f = tab[e][static_cast<std::size_t>(s)];
            // A face that counts bars names their diameter; one that does
            // not is a record the check cannot read.
            if ((soloDate && f.Origine != TOrigineFerriFacce::Date) || f.NumInf < 0 || f.NumSup < 0 ||
                (f.NumInf > 0 && f.DiamInf == 0) || (f.NumSup > 0 && f.DiamSup == 0))
                return std::nullopt;
            r.Sezioni.push_back({f.NumInf, f.NumSup});
            if (f.NumInf > 0)
                r.MinInf = std::min(r.MinInf, f.NumInf), r.DiamInf = std::min<float>(r.DiamInf, f.DiamInf);
            else
                r.MinInf = 0;
            if (f.NumSup > 0)
                r.MinSup = std::min(r.MinSup, f.NumSup), r.DiamSup = std::min<float>(r.DiamSup, f.DiamSup);
            else
                r.MinSup = 0;
            barre = barre || f.NumInf > 0 || f.NumSup > 0;
        }
    }
    // No bar anywhere: nothing was given, the span is designed.
    if (r.Sezioni.empty() || !barre)
        return std::nullopt;
    if (r.DiamInf > 1e8f)
        r.DiamInf = 0, r.MinInf = 0;
    if (r.DiamSup > 1e8f)
        r.DiamSup = 0, r.MinSup = 0;
    return r;
}

// The record holds the bars a run designed or laid, on every section and
// both faces with their diameters: those a step of the PGA assessment
// checks (the step designs none).
bool BarreDellaCorsaCampataCA(const std::vector<std::vector<TFerriFacceSezione>>& tab)
{
    bool barre = false;
    for (const auto& el : tab)
        for (const auto& f : el) {
            if (f.Origine == TOrigineFerriFacce::Date || f.NumInf < 0 || f.NumSup < 0 ||
                (f.NumInf > 0 && f.DiamInf == 0) || (f.NumSup > 0 && f.DiamSup == 0))
                return false;
            barre = barre || f.NumInf > 0 || f.NumSup > 0;
        }
    return barre;
}

// The bars each check section was checked with go into the span's record,
// so that the beam line lays them and the span window draws their domain.
// An element of more than nine sections is kept at nine stations evenly
// along it, each with the most bars of the sections about it.
void RegistraFerriFacceCampataCA(checkdata::TCampata& c, const TDatiCampataCA& in, const TEsitoCampataCA& out,
                                 const std::vector<int>& perElemento,
                                 const std::array<std::size_t, 3>* sceltePerZona = nullptr)
{
    const std::size_t n = out.Sezioni.size();
    std::size_t totale = 0;
    for (int k : perElemento)
        totale += static_cast<std::size_t>(std::max(k, 0));
    if (n == 0 || totale != n)
        return;
    std::vector<TFerriFacceSezione> sez;
    const auto diamSup = static_cast<uint8_t>(std::clamp(std::lround(out.DiamSup), 0L, 255L));
    const auto diamInf = static_cast<uint8_t>(std::clamp(std::lround(out.DiamInf), 0L, 255L));
    for (const auto& s : out.Sezioni) {
        TFerriFacceSezione f;
        f.NumSup = s.NSup, f.NumInf = s.NInf;
        f.DiamSup = diamSup, f.DiamInf = diamInf;
        f.AreaSup = AreaFerriFaccia(s.NSup, diamSup);
        f.AreaInf = AreaFerriFaccia(s.NInf, diamInf);
        f.Copriferro = in.Copriferro;
        f.Origine = out.Progetto ? TOrigineFerriFacce::Progettate : TOrigineFerriFacce::Date;
        sez.push_back(f);
    }
    // The middle entry as the check chose it: the section nearest mid-span.
    std::size_t mezzo = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (std::fabs(out.Sezioni[k].x - in.Luce / 2) < std::fabs(out.Sezioni[mezzo].x - in.Luce / 2))
            mezzo = k;
    std::vector<int> righe;
    std::vector<TFerriFacceSezione> tab;
    std::vector<std::size_t> posto(n); // check section -> stored station
    std::size_t inizio = 0;
    for (int nr : perElemento) {
        if (nr <= 9) {
            righe.push_back(nr);
            for (int j = 0; j < nr; ++j) {
                posto[inizio + static_cast<std::size_t>(j)] = tab.size();
                tab.push_back(sez[inizio + static_cast<std::size_t>(j)]);
            }
        } else {
            const double passo = (nr - 1) / 8.0;
            const std::size_t primo = tab.size();
            for (int j = 0; j <= 8; ++j) {
                const int lo = std::max(0, static_cast<int>(std::floor(j * passo - passo)));
                const int hi = std::min(nr - 1, static_cast<int>(std::ceil(j * passo + passo)));
                TFerriFacceSezione f = sez[inizio + static_cast<std::size_t>(lo)];
                for (int i = lo; i <= hi; ++i) {
                    const auto& g = sez[inizio + static_cast<std::size_t>(i)];
                    f.NumSup = std::max(f.NumSup, g.NumSup), f.NumInf = std::max(f.NumInf, g.NumInf);
                    f.AreaSup = std::max(f.AreaSup, g.AreaSup), f.AreaInf = std::max(f.AreaInf, g.AreaInf);
                }
                tab.push_back(f);
            }
            for (int i = 0; i < nr; ++i)
                posto[inizio + static_cast<std::size_t>(i)] = primo + static_cast<std::size_t>(std::lround(i / passo));
            righe.push_back(9);
        }
        inizio += static_cast<std::size_t>(nr);
    }
    std::size_t scelte[3] = {posto[0], posto[mezzo], posto[n - 1]};
    // A failed span's entries name the sections its zones chose.
    if (sceltePerZona)
        for (std::size_t i = 0; i < 3; ++i)
            if ((*sceltePerZona)[i] < n)
                scelte[i] = posto[(*sceltePerZona)[i]];
    try {
        ScriviFerriFacceCampata(c, righe, tab, scelte);
    } catch (const vantor::EMovra&) {
        // More elements than the record holds: the span keeps no bars, its
        // domain stays unavailable; the check's outcome is untouched.
    }
}

} // namespace

bool VerificaCampataCAModello(checkdata::TCampata& c, TRisorseVerifica& r)
{
    RichiediStatiLimiteCA(r);
    RichiediAsteCAValutazione(r);
    const auto& sez = r.Modello.EditorTipologie.Tipologia(c.Tipologia);
    if (FormaTipologia(sez.Forma) == TFormaTipologia::aT || FormaTipologia(sez.Forma) == TFormaTipologia::aL) {
        const auto g = AnimaAlaTipologiaCA(sez.D[1], sez.D[2], sez.D[3], sez.D[4], FormaTipologia(sez.Forma) == TFormaTipologia::aT);
        if (!g.Valida)
            throw vantor::EMovra("Sezione a " + std::string(1, static_cast<char>(sez.Forma)) +
                                 " della trave con ala e anima non compatibili: verifica non eseguita");
        TAlaCampataCA ala;
        ala.Lati = g.Tee ? 2 : 1;
        ala.Sbalzo = g.Tee ? (g.BTot - g.Bw) / 2 : g.BTot - g.Bw;
        ala.Spessore = g.Spessore;
        ala.Inferiore = !g.Tee;
        return VerificaCampataCARettangolo(c, r, g.Bw, g.H, &ala);
    }
    if (FormaTipologia(sez.Forma) == TFormaTipologia::Prem) {
        float bw = 0, h = 0;
        if (!AnimaSezioneTraliccioCA(sez, bw, h))
            throw vantor::EMovra("Sezione della trave tralicciata (PREM) con dimensioni non valide: verifica non "
                                 "eseguita");
        return VerificaCampataCARettangolo(c, r, bw, h, nullptr, true);
    }
    if (FormaTipologia(sez.Forma) != TFormaTipologia::Rettangolare)
        throw vantor::EMovra("Verifica delle travi in cemento armato disponibile solo per sezioni rettangolari, a T, "
                             "a L e tralicciate (PREM)");
    return VerificaCampataCARettangolo(c, r, sez.D[1], sez.D[2]);
}

bool AnimaSezioneTraliccioCA(const vantor2::TSezione& s, float& B, float& H)
{
    B = H = 0;
    if (FormaTipologia(s.Forma) != TFormaTipologia::Prem)
        return false;
    const vantor2::TPartiSezioneZ z = vantor2::PartiSezioneZ(s);
    if (z.Forma < 0)
        return false;
    B = static_cast<float>(z.Anima);
    H = static_cast<float>(z.Altezza());
    return std::isfinite(B) && std::isfinite(H) && B > 0 && H > 0;
}

namespace {

// The seismic detailing of a dissipative span's critical zones (the
// ductility record of its ultimate shear block): each end with its zone's
// stirrups and its section's bars; the end that fails, or the start, is
// kept. The record is cleared first: a span that is not dissipative holds
// no such check. `dettagli`: the class's detailing binds the span
// (DettagliSismiciCampataCA), whether or not capacity design raises its
// shear; a span under capacity design keeps the check it always had.
bool SalvaDuttilitaCampataCA(checkdata::TCampata& c, TRisorseVerifica& r, const TDatiCampataCA& in,
                             const TEsitoCampataCA& out, const checkdata::TCARICHIELEMENTO& carichi, bool dettagli)
{
    uint8_t* rec = c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::VerDuttilita;
    std::memset(rec, 0, checkdata::DimVerDuttilita);
    const bool classe = in.StatoLimite == 0 && (in.ClasseDuttilita == 1 || in.ClasseDuttilita == 2);
    // A coupling beam's diagonals carry its shear: its own rules.
    if (!(in.Gerarchia || (dettagli && classe)) || out.Sezioni.empty() || c.eDiAccoppiamento())
        return true;
    const auto& dg = r.Modello.DatiGenModello;
    const auto& sito = dg.StrutturaDatiGenerali.Sito;
    TDuttilitaCampataCA d;
    d.B = in.B, d.H = in.H, d.Copriferro = in.Copriferro;
    d.fcd = static_cast<float>(in.Materiali.fcd);
    d.fyd = static_cast<float>(in.Materiali.fyd);
    d.fywd = in.fywd;
    d.fyk = in.fyk;
    d.Es = static_cast<float>(in.Materiali.Es);
    d.ClasseDuttilita = in.ClasseDuttilita;
    d.Eurocodice = in.Norma == vantor::TNormativa::Eurocodici;
    d.Bracci = std::max(in.Bracci, 2);
    const float dInf = out.DiamInf, dSup = out.DiamSup;
    d.DiamLongMin = dInf > 0 && dSup > 0 ? std::min(dInf, dSup) : std::max(dInf, dSup);
    auto q0 = [&](const nubrel::TDatiCalcoloQ& x, float q) { return x.q0 > 0 ? x.q0 : sito.q0 > 0 ? sito.q0 : q; };
    d.q0 = {static_cast<float>(q0(sito.DatiQX, sito.qX)), static_cast<float>(q0(sito.DatiQY, sito.qY))};
    try {
        double Tx = 0, Ty = 0;
        r.Calcolo().getPrimiPeriodi(corlin::TV_SLV, Tx, Ty);
        std::array<nubrel::TSpettroSito, 4> sp;
        nubrel::TSpettroDM dm;
        dg.getValoriSpettro(false, true, 980.6, sp, dm);
        d.T1 = {static_cast<float>(Tx), static_cast<float>(Ty)};
        d.TC = static_cast<float>(sp[0].TCOrizz);
    } catch (const vantor::EMovra&) {
        // No modal periods (a static analysis): the ductility demand stays
        // unknown; the code that needs it refuses below.
        d.T1 = {};
    }
    const float aInf = 3.14159265f * dInf * dInf / 400.0f, aSup = 3.14159265f * dSup * dSup / 400.0f;
    TEsitoDuttilitaCampataCA scelto;
    bool primo = true;
    for (int e = 0; e < 2; ++e) {
        const auto& sz = e == 0 ? out.Sezioni.front() : out.Sezioni.back();
        const auto& z = e == 1 && out.Zone[2].Passo > 0 ? out.Zone[2] : out.Zone[0];
        d.AsInf = sz.NInf * aInf;
        d.AsSup = sz.NSup * aSup;
        // Layered bars: the depths to their centroids, and the zone's.
        d.dInf = static_cast<float>(in.H - DistanzaBarreFacciaCampataCA(in, sz.NInf, dInf, true));
        d.dSup = static_cast<float>(in.H - DistanzaBarreFacciaCampataCA(in, sz.NSup, dSup, false));
        d.dZona = z.d;
        d.DiamStaffe = z.Diam;
        d.Passo = z.Passo;
        float n = 0;
        const auto& lista = e == 0 ? carichi.front() : carichi.back();
        for (const auto& q : lista)
            n = std::max(n, q.N);
        d.NEd = n;
        const auto es = VerificaDuttilitaCampataCA(d);
        if (primo || (scelto.Esito && !es.Esito)) {
            scelto = es;
            primo = false;
        }
    }
    ScriviDuttilitaCampataCA(scelto, rec);
    return scelto.Esito;
}

// Steel straps of the span's first member: their shear replaces the plain
// check of the blocks they verify, and the span's outcome is read again
// from the shear block as the straps left it (bending kept, torsion kept).
// Run before the stirrups' detailing and the ductility details, which
// then fail the span as they would a plain one.
bool TaglioNastriCampataCA(TRisorseVerifica& r, checkdata::TCampata& c, const TDatiCampataCA& in,
                           TEsitoCampataCA& out, bool ok)
{
    const auto t = c.Mat_CA.Taglio(BloccoStatoLimiteCA(r));
    if (!SalvaTaglioNastriCampataModello(r.Modello, c, in, out, t.data()))
        return ok;
    out.VerificataTaglio = EsitoTaglioRinforzatoCampataCA(t.data());
    out.Verificata = out.VerificataFlessione && out.VerificataTaglio;
    c.EsitoVerifica =
        out.Verificata && c.Mat_CA.EsitoVerifiche(false, true) ? checkdata::EV_OK : checkdata::EV_KO;
    return out.Verificata;
}

} // namespace

namespace {

// The anchorage rule of the project's own preferences read under the
// Eurocode rules.
constexpr uint8_t TipoNormaAncoraggioEuro = 1;

// What the beam line's layout of the span's bars needs from the model and
// the preferences, read as the beam line reads them for the drawings: the
// support widths, the bars' steel and the concrete of its section type, the
// project's anchorage in diameters (when its own rule asks a number rather
// than the materials' bond), the ductility class, the commercial bar length
// and the slope of each member.
TPosaFerriCampata PosaFerriCampataModelloCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                            const TMaterialiSezioneCA& mat)
{
    TPosaFerriCampata p;
    p.AppoggioInizio = std::max(c.ConIn, 0.0f);
    p.AppoggioFine = std::max(c.ConFi, 0.0f);
    p.FiloInizio = checkdata::FiloAppoggioCampata(c, true);
    p.FiloFine = checkdata::FiloAppoggioCampata(c, false);
    p.Prefabbricata = c.ePremoTbs();
    p.fck = mat.fck;
    p.fyk = mat.fyk;
    // The bond of the anchorages as the beam line takes it for the
    // drawings (MaterialiAderenzaCA): the bars checked are those drawn.
    const auto& sez = m.EditorTipologie.Tipologia(c.Tipologia);
    const int acciaio = AcciaiSezioneCA(m, c.Tipologia, c.Piano, false).Barre;
    const auto ad = MaterialiAderenzaCA(m, sez.NumMateriale, acciaio);
    p.fctk = ad.fctk > 0 ? ad.fctk : static_cast<float>(std::max(0.0f, mat.Cls.fctk005));
    p.GammaC = ad.GammaC;
    p.Norma = ad.Norma;
    if (acciaio >= 1 && acciaio <= vantor2::NumMaterialiPerTipo)
        p.GammaS = ad.GammaS;
    const auto& pref = checkdata::PreferenzeVerifiche();
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const bool euro = dg.Codici.Normativa == vantor::TNormativa::Eurocodici ||
                      pref.Varie.PersAncor_TipoNormativa == TipoNormaAncoraggioEuro;
    if (pref.Varie.PersAncor_Attiva && !euro && !pref.Varie.PersAncor_CalcDaMateriali)
        p.NumDiametri = pref.Varie.PersAncor_NumDiam;
    p.ClasseDuttilita = dg.Codici.ClasseDuttilita;
    if (pref.LungCommFer > 0)
        p.LunghezzaCommerciale = static_cast<float>(pref.LungCommFer);
    for (int32_t j = 1; j <= c.Aste.Conta(); ++j) {
        const float a = c.Aste.AlzoRad[static_cast<std::size_t>(j)];
        p.Pendenze.push_back(std::isfinite(a) && std::fabs(a) < 1.5f ? a : 0.0f);
    }
    return p;
}

} // namespace

bool FerriComeCostruitiCA(const nubrel::TInputMovra& m, const checkdata::TListaElem& aste)
{
    return checkdata::ValutazionePGAModello(m) && aste.Conta() >= 1 &&
           checkdata::EsistonoArmatureAsta(m, aste.Id[1].LocPia, aste.Id[1].LocNum);
}

bool CampataCAInCampoElastico(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    return ((FormaTipologia(c.Forma) == TFormaTipologia::Fondazione &&
             static_cast<bool>(checkdata::PreferenzeVerifiche().Slu.TraveCA.ProgFondSupCampoElas)) ||
            checkdata::TraviCAInCampoElasticoModello(m)) &&
           !checkdata::ValutazionePGAModello(m);
}

bool VerificaCampataCARettangolo(checkdata::TCampata& c, TRisorseVerifica& r, float B, float H,
                                 const TAlaCampataCA* ala, bool traliccio)
{
    RichiediStatiLimiteCA(r);
    if (!(B > 0) || !(H > 0))
        throw vantor::EMovra("Sezione della trave con base o altezza nulla");
    // At SLC or SLD of an assessment the span is checked on that limit
    // state's envelope with the bars and stirrups of its ultimate blocks
    // (given, or those the SLV check found), into that limit state's blocks
    // alone; service and damage limitation from the ultimate bars belong to
    // the SLV run (ResistenzaSldCA: never at a step of the PGA search).
    const int ls = BloccoStatoLimiteCA(r);
    const bool slv = ls == 0;
    // Bars and stirrups found on site (the rebar input of the first member,
    // where it counts): the span is assessed with them at every limit
    // state, in their steel, never designed.
    TFerriRilevati rilevati;
    const bool conRilevati = c.Aste.Conta() >= 1 &&
                             LeggiFerriRilevati(r.Modello, c.Aste.Id[1].LocPia, c.Aste.Id[1].LocNum, rilevati);
    const std::string chiCampata = "della campata della travata " + std::to_string(c.Travata) + " (nodi " +
                                   std::to_string(c.Ni) + "-" + std::to_string(c.Nf) + "), piano " +
                                   std::to_string(c.Piano);
    const auto mat = MaterialiSezioneCA(r.Modello, c.Tipologia, c.Piano, false, conRilevati ? rilevati.Acciaio : 0);
    auto rq = RichiesteCampataCA(c, r);
    if (!slv)
        rq.Sld = false, rq.Sle = {};
    const auto car = CarichiCampataCA(c, r, rq);
    const auto& pp = PrefPianoCA(checkdata::PreferenzeVerifiche(), c.Piano);

    TDatiCampataCA in;
    in.B = B;
    in.H = H;
    if (ala != nullptr && ala->Sbalzo > 0 && ala->Spessore > 0 && ala->Spessore < H) {
        in.BAla = LarghezzaEfficaceAla(B, ala->Sbalzo, ala->Lati, 0.7f * car.Luce);
        in.HAla = ala->Spessore;
        in.AlaInferiore = ala->Inferiore;
        in.AlaUnilatera = ala->Lati == 1;
    }

    in.Materiali = mat.Slu;
    in.fck = mat.fck;
    in.fyk = mat.fyk;
    in.SenzaMinimi = c.Esistente || FerriComeCostruitiCA(r.Modello, c.Aste);
    in.fywd = static_cast<float>(mat.fywd);
    in.fcdFragile = static_cast<float>(mat.fcdFragile);
    in.fydFragile = static_cast<float>(mat.fydFragile);
    in.fywdFragile = static_cast<float>(mat.fywdFragile);
    in.Luce = car.Luce;
    in.Ascisse = car.Ascisse;
    in.Carichi = car.Carichi;
    in.FrecceMomento = car.FrecceMomento;
    // The lists are the corners of each section's envelope (at a step of
    // the assessment, of the step's combinations): read entry by entry
    // between two sections they would pair one corner with another. They
    // are read on the envelope's lines, with the bound of the moment
    // between the sections (FrecceMomento, from the step's combinations at
    // a step).
    in.CarichiInviluppo = true;
    // The damage limit state's shear of the zones, wherever its bending is
    // checked (an assessment's SLV run too), in the ultimate blocks beside
    // the ultimate values: the record and the report hold the two together.
    if (slv && rq.Sld && car.Sld.size() == car.Carichi.size())
        in.CarichiSld = car.Sld;
    in.CarichiTaglio = car.Taglio;
    in.Sismico = DatiTaglioSismicoCA(r.Modello, c.Forma, c.TipoElementoPGA != 0, c.VerCapDefQ);
    in.Sismico.Attiva = in.Sismico.Attiva && CombinazioniSismichePresentiCA(r.Inviluppo(), r.InviluppoBase);
    in.Sismico.Carichi = car.Sis;
    if (in.Sismico.Attiva && CombinazioniSismichePresentiCA(r.Inviluppo(), corlin::TV_SLD))
        in.Sismico.CarichiSld = car.SisSld;
    in.DiamMin = static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Lon_Fi_Min], 14));
    in.DiamMax = std::max(in.DiamMin, static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Lon_Fi_Max], 24)));
    in.Staffe.DiamMin = static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Sta_Fi_Min], 8));
    in.Staffe.DiamMax = std::max(in.Staffe.DiamMin,
                                 static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Sta_Fi_Max], 10)));
    const auto& pt = checkdata::PreferenzeVerifiche().Slu.TraveCA;
    if (pt.CotTetaMin >= 1 && pt.CotTetaMax >= pt.CotTetaMin && pt.CotTetaMax <= 2.5f)
        in.Staffe.CotTetaMin = pt.CotTetaMin, in.Staffe.CotTetaMax = pt.CotTetaMax;
    in.Torsione = c.EseguiVerificaTorsione();
    // The strut's shear-torsion interaction counts in the span's outcome
    // when asked, under the codes that ask it.
    in.TaglioTorsione =
        pt.EseguiVerificaTaglioTorsione &&
        checkdata::NormativaConTaglioTorsione(
            r.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    // Ties the user gave (edited in the result window) are checked zone by
    // zone for shear and torsion as they are, not designed.
    auto staffeDate = slv ? StaffeDateCampataCA(c) : StaffeCampataCA(c);
    if (conRilevati)
        staffeDate = StaffeFerriRilevatiCA(rilevati, chiCampata);
    // At a step of the PGA assessment the ties are the building's, those
    // the plain run left in the record (brought into the step's records
    // when they were made): checked as they are at every limit state,
    // never designed denser at the step's larger action. A span without
    // them cannot be assessed and is not passed; a coupling beam, whose
    // diagonals carry the shear, keeps its own.
    const uint8_t marcaStaffe = MarcaStaffeCampataCA(c);
    // A foundation beam keeps the run's own design at a step, as its bars
    // do. Ties the record holds unmarked are those the plain run left in
    // it (its records kept rather than made anew): a step designs none.
    const bool staffeCorsa =
        r.PassoPGA && !conRilevati && FormaTipologia(c.Forma) != TFormaTipologia::Fondazione;
    if (staffeCorsa) {
        staffeDate = StaffeCorsaCampataCA(c);
        if (!staffeDate)
            staffeDate = StaffeCampataCA(c);
    }
    if (staffeDate) {
        in.DiamStaffe = static_cast<float>(staffeDate->Diametro);
        in.Bracci = std::max(staffeDate->Bracci, 2);
        for (std::size_t k = 0; k < 3; ++k)
            in.PassiStaffe[k] = staffeDate->Passi[k];
        // The user's zone lengths are checked as they are.
        if (staffeDate->LunghezzeDate)
            in.LunghezzeStaffe = staffeDate->Lunghezze;
        in.Staffe.DiamMin = in.Staffe.DiamMax = in.DiamStaffe;
    }
    // The record's cover is the clear cover of the stirrups; the checker
    // wants the bars' axis: cover, stirrup and half the largest bar.
    // Capacity-design shear of a dissipative span (NTC 2018 7.4.4.1.1):
    // γRd ΣMRd / l from the bars provided plus the gravity shear of the
    // seismic combination.
    const auto g = checkdata::DatiGerarchiaElemento(r.Modello, checkdata::PreferenzeVerifiche(), false, false, false);
    in.Norma = g.CodiceNorma;
    const auto dettagli = DettagliSismiciCampataCA(r.Modello, c);
    in.ClasseDuttilita = ClasseDuttilitaVerificaCA(dettagli, g);
    // A foundation beam is not a dissipative member: its seismic actions
    // come from the structure above (NTC 2018 §7.2.5), not from its own
    // resisting moments.
    in.Gerarchia = g.Attiva && r.InviluppoBase == 0 && car.CaricoGravita >= 0 &&
                   FormaTipologia(c.Forma) != TFormaTipologia::Fondazione;
    in.CaricoGravita = std::max(car.CaricoGravita, 0.0f);
    in.TaglioElasticoEstremi = car.TaglioElasticoV1;
    // A non-dissipative model's whole-beam design holds its beams within
    // first yield too: the span is checked against the moment it was
    // designed for.
    in.CampoElastico = CampataCAInCampoElastico(r.Modello, c) && !r.PassoPGA;
    // Bars given in the record (both faces) are checked, not designed.
    const auto pf = c.Mat_CA.PreFle(0);
    // Bars an earlier run designed are not given: the span is designed again.
    const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx);
    const auto prima = LeggiFerriFacceCampata(c);
    // Bars the run designed or laid are the run's own: the span is
    // designed again from its loads.
    const bool progettatePrima = !prima.empty() && !prima[0].empty() &&
                                 prima[0][0].Origine != TOrigineFerriFacce::Date;
    // At a step of the PGA assessment the building is checked as it is:
    // the bars the plain run designed and its beam lines laid, brought into
    // the step's records when they were made, are checked as the collapse
    // state checks them, never designed again at the step's forces.
    const bool barreCorsa = r.PassoPGA && BarreDellaCorsaCampataCA(prima);
    // Those bars stay in the record as they came, laid and with the counts
    // their line was laid from, whatever the check writes there: the
    // step's second check lays them again from those, the next step checks
    // them again.
    struct TRimettiBarreCorsa {
        checkdata::TCampata& C;
        std::vector<uint8_t> Byte;
        ~TRimettiBarreCorsa()
        {
            if (!Byte.empty())
                std::memcpy(C.Mat_CA.PreFle(0).data() + checkdata::TCampataPreFleSLU::SezioniEx, Byte.data(),
                            Byte.size());
        }
    } rimetti{c, {}};
    if (barreCorsa) {
        const uint8_t* b = pf.data() + checkdata::TCampataPreFleSLU::SezioniEx;
        rimetti.Byte.assign(b, b + (checkdata::TCampataPreFleSLU::SezioniExIdInput -
                                    checkdata::TCampataPreFleSLU::SezioniEx));
    }
    float diamBarre = in.DiamMax;
    // The diameters of each section's faces where the given bars differ
    // section by section (the check takes each face's thinnest).
    std::vector<std::array<float, 2>> diamSezioni;
    // Bars given section by section (those a beam line laid, or a face the
    // user emptied) are checked where they lie, each face with its
    // thinnest bar and an empty face as empty: never with the first
    // section's counts along the whole span.
    const bool dateUsabili = !progettatePrima || !slv || barreCorsa;
    const auto propri = dateUsabili ? FerriDatiSezioniCampataCA(prima, car.SezioniPerElemento, slv && !barreCorsa)
                                    : std::nullopt;
    if (propri || (dateUsabili && a.NumFerriA1 > 0 && a.DiamA1 > 0 && a.NumFerriA2 > 0 && a.DiamA2 > 0)) {
        in.Inferiori = {a.NumFerriA1, static_cast<float>(a.DiamA1)};
        in.Superiori = {a.NumFerriA2, static_cast<float>(a.DiamA2)};
        diamBarre = std::max<float>(a.DiamA1, a.DiamA2);
        if (propri) {
            diamSezioni.clear();
            for (const auto& el : prima)
                for (const auto& f : el)
                    diamSezioni.push_back({static_cast<float>(f.DiamInf), static_cast<float>(f.DiamSup)});
            in.FerriSezioni = propri->Sezioni;
            // The steel laid beside the counts: the ends' resisting
            // moments take it.
            in.AreeSezioni.clear();
            for (const auto& el : prima)
                for (const auto& f : el)
                    in.AreeSezioni.push_back({f.AreaInf, f.AreaSup});
            in.Inferiori = {propri->MinInf, propri->DiamInf};
            in.Superiori = {propri->MinSup, propri->DiamSup};
            diamBarre = std::max(propri->DiamInf, propri->DiamSup);
            // The bars as the beam line laid them, bar by bar: checked where
            // they change as well, each with the steel it develops there.
            // At every limit state the run checks (the SLC and SLD of an
            // assessment too), into that state's sections of the record,
            // and at every step of the PGA assessment as in the plain run:
            // a step's span is never checked more leniently than the run
            // checks it under the same forces.
            if (r.BarreCampata) {
                in.AppoggioInizio = std::max(c.ConIn, 0.0f);
                in.AppoggioFine = std::max(c.ConFi, 0.0f);
                // The sections run from the faces of column supports.
                in.FiloInizio = checkdata::FiloAppoggioCampata(c, true) > 0;
                in.FiloFine = checkdata::FiloAppoggioCampata(c, false) > 0;
                in.Barre = BarreSuSezioniCampata(*r.BarreCampata, car.Ascisse, in.AppoggioInizio, in.AppoggioFine);
            }
        }
        // Bars given on a lattice beam: its ends are checked, the lattice
        // carries the rest of the span.
        if (traliccio && car.Carichi.size() > 2) {
            in.SezioniTraliccio.assign(car.Carichi.size(), 1);
            in.SezioniTraliccio.front() = in.SezioniTraliccio.back() = 0;
        }
    }
    // The bars given with sections of the caller's choosing, checked where
    // they lie, each face with its thinnest bar.
    // The bars found on site, each check section those of the rebar section
    // the generation named for it; their axes where the survey puts them.
    std::vector<TRisorseVerifica::TSezioneData> sezRilevate;
    float asseRilevate = 0;
    if (conRilevati) {
        // The record's check sections: nine slots per element.
        std::vector<std::size_t> slot;
        for (std::size_t e = 0; e < car.SezioniPerElemento.size(); ++e)
            for (int d = 0; d < car.SezioniPerElemento[e]; ++d)
                slot.push_back(9 * e + static_cast<std::size_t>(d));
        for (std::size_t i = 0; i < car.Carichi.size(); ++i) {
            const std::size_t k = i < slot.size() ? slot[i] : 81;
            const int g = k < 81 ? std::max<int>(1, pf.B(checkdata::TCampataPreFleSLU::SezioniExIdInput + k)) : 1;
            if (g > static_cast<int>(rilevati.Sezioni.size()))
                throw vantor::EMovra("Armature rilevate " + chiCampata + ": manca la sezione " + std::to_string(g) +
                                     " delle armature inserite");
            const auto f = FacceTraveDaFerriRilevati(rilevati.Sezioni[static_cast<std::size_t>(g - 1)],
                                                     in.BAla > 0 ? 0.0f : B, H, chiCampata);
            sezRilevate.push_back({i < car.Ascisse.size() ? car.Ascisse[i] : 0.0f, f.NInf, f.NSup, f.DiamInf,
                                   f.DiamSup});
            asseRilevate = std::max({asseRilevate, f.AsseInf, f.AsseSup});
        }
    }
    const std::vector<TRisorseVerifica::TSezioneData>* sezioniDate =
        conRilevati ? &sezRilevate
        : r.SezioniDateCampata && slv && !r.PassoPGA && r.SezioniDateCampata->size() == car.Carichi.size()
            ? r.SezioniDateCampata
            : nullptr;
    if (sezioniDate) {
        // Sections of the caller's choosing are not the line's: its bars bar
        // by bar do not map onto them.
        in.Barre.clear();
        std::vector<std::array<int, 2>> fs;
        diamSezioni.clear();
        TFerriDatiSezioniCA d;
        d.MinInf = d.MinSup = 1 << 20;
        d.DiamInf = d.DiamSup = 1e9f;
        for (const auto& z : *sezioniDate) {
            if (z.NInf <= 0 || z.NSup <= 0 || !(z.DiamInf > 0) || !(z.DiamSup > 0))
                throw vantor::EMovra("Sezione di verifica senza barre su una faccia");
            fs.push_back({z.NInf, z.NSup});
            diamSezioni.push_back({z.DiamInf, z.DiamSup});
            d.MinInf = std::min(d.MinInf, z.NInf), d.MinSup = std::min(d.MinSup, z.NSup);
            d.DiamInf = std::min(d.DiamInf, z.DiamInf), d.DiamSup = std::min(d.DiamSup, z.DiamSup);
        }
        in.FerriSezioni = std::move(fs);
        in.AreeSezioni.clear();
        in.Inferiori = {d.MinInf, d.DiamInf};
        in.Superiori = {d.MinSup, d.DiamSup};
        diamBarre = std::max(d.DiamInf, d.DiamSup);
    }
    const float copStaffe = c.Cop > 0 ? c.Cop : 3.0f;
    in.Copriferro = conRilevati ? asseRilevate
                                : static_cast<float>(checkdata::AsseBarraDaFaccia(copStaffe, in.Staffe.DiamMin, diamBarre));
    if (slv)
        if (auto avviso = checkdata::AvvisoCopriferroModello(r.Modello.DatiGenModello.StrutturaDatiGenerali,
                                                             copStaffe, false, mat.fck);
            !avviso.empty())
            r.Avvisi.push_back(std::move(avviso));
    // Bars not given are designed by the whole-beam design; the check below
    // takes them as given, section by section. A span the design cannot
    // take (fewer than two sections, no length) keeps the check's own
    // section-by-section design.
    if (!(in.Inferiori.Numero > 0 && in.Superiori.Numero > 0) && in.FerriSezioni.empty()) {
        // A step has no bars of its own to design: without those of the
        // plain run the span cannot be assessed, and is not passed.
        if (r.PassoPGA)
            throw ENonVerificabile(TestoSenzaBarreCorsaCampata);
        TProgettoCampataCA p;
        p.SezioniPerElemento = car.SezioniPerElemento;
        p.CarichiSld = car.Sld;
        p.Norma = in.Norma;
        // The model's ductility letter: a non-dissipative structure ('N')
        // keeps its beams within first yield; the seismic detailing rules
        // (the compressed bars' share of the critical zones) bind the spans
        // of the class's detailing and those whose shear follows capacity
        // design. A coupling beam's diagonals carry its shear: its
        // longitudinal bars are no dissipative beam's by the class alone.
        p.Dissipativa = in.Gerarchia || (dettagli.Dettagli && !c.eDiAccoppiamento());
        p.CampoElastico = in.CampoElastico;
        p.Classe = static_cast<char>(r.Modello.DatiGenModello.getCodiceDuttilita());
        p.CopriferroStaffe = c.Cop > 0 ? c.Cop : 3.0f;
        p.TraliccioPrem = traliccio;
        if (r.PosaFerriCampata) {
            p.Posatore = r.PosaFerriCampata;
            p.Posa = PosaFerriCampataModelloCA(r.Modello, c, mat);
        }
        TEsitoProgettoCampataCA ep;
        ProgettaFerriCampataCA(in, p, ep);
        // The engineer is told when the bars checked are not those the
        // beam line will draw.
        if (p.Posatore && !ep.ErrorePosa.empty())
            r.Avvisi.push_back(std::string(TestoBarreNonPosateTravata) + ep.ErrorePosa);
    }
    // FRP strips of the model on the span: its bending is checked on the
    // strengthened section where they lie (the design above, if any, sized
    // the bars on the existing section alone, on the safe side).
    FrpFlessioneCampataModello(r.Modello, c, mat.fck, in, car.SezioniPerElemento);
    in.StatoLimite = r.InviluppoBase;
    // (Its bars missing too, that is what the engineer is told.)
    if (staffeCorsa && !staffeDate && !c.eDiAccoppiamento())
        throw ENonVerificabile(barreCorsa ? TestoSenzaStaffeCorsaCampata : TestoSenzaBarreCorsaCampata);
    TEsitoCampataCA out;
    bool ok = VerificaCampataCA(in, c, out);
    if (out.EsitoSezione != quarnet::EsitoSezioneOk)
        throw vantor::EMovra(out.Messaggio.empty() ? TestoEsitoElementoCA(out.EsitoSezione) : out.Messaggio);
    if (r.SezioniCampata && slv) {
        r.SezioniCampata->clear();
        for (std::size_t i = 0; i < out.Sezioni.size(); ++i) {
            const auto& z = out.Sezioni[i];
            TRisorseVerifica::TSezioneFlessione f{z.x, z.MEd, z.MRd, z.Traliccio ? CoeffSezioneTraliccio : z.Coeff,
                                                  z.NEd, z.NInf, z.NSup, out.DiamInf, out.DiamSup};
            if (i < car.Inviluppi.size()) {
                const auto& v = car.Inviluppi[i];
                f.Slu = v.Slu, f.SluSis = v.SluSis, f.Sld = v.Sld, f.SldSis = v.SldSis, f.Sle = v.Sle;
                f.SluEla = v.SluEla;
                f.Asta = v.Asta, f.IndSef = v.IndSef, f.DistSef = v.DistSef;
            }
            r.SezioniCampata->push_back(f);
        }
    }
    ok = TaglioNastriCampataCA(r, c, in, out, ok);
    // The checker rewrote the stirrups' block: they stay the user's. Their
    // strength checked, the code's detailing of their spacing is too.
    // The plain run's ties stay marked as they came (the user's mark, if
    // he gave them, with theirs).
    if (staffeCorsa && staffeDate)
        RimettiMarcaStaffeCampataCA(c, marcaStaffe);
    if (staffeDate && slv && !staffeCorsa) {
        SegnaStaffeDateCampataCA(c, staffeDate->LunghezzeDate);
        TDettagliStaffeCA dt;
        // The shortest of the zones' effective depths (layered bars in
        // tension bring it in from the first layer's).
        float dMin = in.H - in.Copriferro;
        for (const auto& z : out.Zone)
            if (z.d > 0 && z.Fine > z.Inizio)
                dMin = std::min(dMin, z.d);
        dt.d = 10.0 * dMin;
        dt.b = 10.0 * in.B;
        dt.ClasseDuttilita = in.ClasseDuttilita;
        const float dInf = in.Inferiori.Numero > 0 ? in.Inferiori.Diametro : out.DiamInf;
        const float dSup = in.Superiori.Numero > 0 ? in.Superiori.Diametro : out.DiamSup;
        dt.DiamLongMin = dInf > 0 && dSup > 0 ? std::min(dInf, dSup) : std::max(dInf, dSup);
        // An existing span's stirrups, or those found on site, are assessed
        // as built: their strength only.
        if (const auto dopo = StaffeCampataCA(c); dopo && !c.Esistente && !conRilevati)
            if (const uint8_t cod = CodiceDettagliStaffeCampataCA(dt, *dopo); cod != 0) {
                const auto t = c.Mat_CA.Taglio(0);
                if (t.B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio) == 0)
                    t.SetB(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio, cod);
                ok = false;
            }
    }
    if (!in.Carichi.empty() && slv)
        ok = SalvaDuttilitaCampataCA(c, r, in, out, in.Carichi, dettagli.Dettagli) && ok;
    SalvaTaglioFrpCampataModello(r.Modello, c, in, out, c.Mat_CA.Taglio(ls).data());
    TVociSezioniCampataCA voci;
    if (slv) {
        RegistraFerriFacceCampataCA(c, in, out, car.SezioniPerElemento);
        // The bars as checked, on each face in as many layers as the beam
        // line lays them: their clear spacing against the code's least. An existing member's bars are
        // assessed as they were built, a lattice beam's are the lattice's.
        if (in.SezioniTraliccio.empty() && !c.Esistente && !conRilevati && !r.PassoPGA) {
            std::vector<TBarreFacceSezioneCA> facce;
            const bool propri = diamSezioni.size() == out.Sezioni.size();
            for (std::size_t k = 0; k < out.Sezioni.size(); ++k) {
                const auto& z = out.Sezioni[k];
                facce.push_back({z.NInf, z.NSup, propri ? std::max(diamSezioni[k][0], out.DiamInf) : out.DiamInf,
                                 propri ? std::max(diamSezioni[k][1], out.DiamSup) : out.DiamSup});
            }
            const auto st = StaffeCampataCA(c);
            const float diamStaffe = st && st->Diametro > 0 ? static_cast<float>(st->Diametro) : in.Staffe.DiamMin;
            ok = InterasseBarreCampataCA(c, facce, in.B, c.Cop > 0 ? c.Cop : 3.0f, diamStaffe) && ok;
        }
        ok = VerificheAltreCampataCA(c, r, in, out, mat, car, rq, voci) && ok;
    } else {
        // A coupling beam's shear is its diagonals' at this limit state too.
        if (c.eDiAccoppiamento()) {
            const TDatiAccoppiamentoCA a = DatiAccoppiamentoCampataCA(c, mat);
            float vEd = 0;
            // The diagonals' record stays the SLV design's, which the
            // report reads; this limit state keeps only its shear outcome.
            const auto acc = c.Mat_CA.TraAccB();
            std::array<uint8_t, checkdata::TCampata_Mat_CA_Nor_TraAcc::Dimensione> diagonaliSlv;
            std::memcpy(diagonaliSlv.data(), acc.data(), diagonaliSlv.size());
            ok = VerificaTaglioTraveAccoppiamentoCampataCA(in, a, out, c, vEd) && ok;
            std::memcpy(acc.data(), diagonaliSlv.data(), diagonaliSlv.size());
        }
        c.EsitoVerifica = ok && c.Mat_CA.EsitoVerifiche(r.Modello, true) ? checkdata::EV_OK : checkdata::EV_KO;
    }
    if (!ok)
        c.EsitoVerifica = checkdata::EV_KO;
    // A failed span shows, start, middle and end, the worst section of each
    // zone: the section that fails is among them, whatever failed.
    // A span that passes shows its ends and, between them, its most
    // critical section; under a seismic assessment every span shows zones.
    if (slv && out.Voci.size() == out.Sezioni.size() && !out.Sezioni.empty()) {
        voci.Slu = out.Voci;
        voci.Ascisse.clear();
        for (const auto& z : out.Sezioni)
            voci.Ascisse.push_back(z.x);
        const bool valutazione = checkdata::ValutazionePGAModello(r.Modello);
        if (c.EsitoVerifica == checkdata::EV_KO || valutazione) {
            const auto scelte = ZoneSezioniCampataCA(c, voci, valutazione);
            RegistraFerriFacceCampataCA(c, in, out, car.SezioniPerElemento, &scelte);
        } else if (in.SezioniTraliccio.empty()) {
            // (A lattice beam's middle is the lattice's: its entry stays.)
            const auto scelte = EstremiEPeggioreCampataCA(c, voci, in.Luce);
            RegistraFerriFacceCampataCA(c, in, out, car.SezioniPerElemento, &scelte);
        }
    }
    // The span's outcome reads every block of its record, not only bending
    // and shear: a span failed there must not be reported satisfied (the
    // run's entry would turn a true answer into outcome 1). At a step of the
    // PGA assessment, the blocks of this limit state alone: another state's
    // block, failed at an earlier step, is not this state's failure.
    if (r.PassoPGA && c.Mater == checkdata::MatCA)
        return ok && c.Mat_CA.EsitoVerifiche(checkdata::ValutazionePGAModello(r.Modello), true, ls);
    return ok && c.EsitoVerifica == checkdata::EV_OK;
}

namespace {

// The codes the service check leaves in the bending block's error record
// for a failed combination (its offset 5 + combination for the stresses, 8
// + combination for the crack widths).
constexpr uint8_t CodiceTensioniSleCA = 32, CodiceFessureSleCA = 35;

} // namespace

// The service check of every section, three at a time on a copy of the
// record (its own fills the record's three).
bool EsercizioSezioniCampataCA(const TDatiEsercizioCampataCA& e, checkdata::TCampata& c,
                               std::vector<TRisorseVerifica::TSezioneFlessione>* sezioni,
                               TVociSezioniCampataCA* voci)
{
    using R = checkdata::TCampataSLErfq;
    using P = checkdata::TCampataPreFleSLU;
    const std::size_t ns = e.Ascisse.size();
    std::array<bool, 3> tens{}, fess{};
    bool alcuna = false;
    for (std::size_t k = 0; k < 3; ++k) {
        const bool car = ns > 0 && e.Carichi[k].size() == ns;
        tens[k] = car && e.Tensioni[k];
        fess[k] = car && e.Fessure[k];
        alcuna = alcuna || tens[k] || fess[k];
    }
    if (!alcuna)
        return true;
    using TVoce40 = std::array<uint8_t, 40>;
    using TVoce28 = std::array<uint8_t, 28>;
    std::vector<std::array<TVoce40, 3>> voceTens(ns);
    std::vector<std::array<TVoce28, 3>> voceFess(ns);
    checkdata::TCampata prova = c;
    TDatiEsercizioCampataCA d = e;
    d.Frecce = {};
    for (std::size_t i0 = 0; i0 < ns; i0 += 3) {
        for (std::size_t j = 0; j < 3; ++j)
            d.Posizioni[j] = std::min(i0 + j, ns - 1);
        TEsitoEsercizioCampataCA es;
        VerificaEsercizioCampataCA(d, prova, es);
        const auto sle = prova.Mat_CA.SleB();
        for (int kc = 0; kc < 3; ++kc) {
            const auto b = sle.Comb(kc);
            const auto k = static_cast<std::size_t>(kc);
            for (std::size_t j = 0; j < 3; ++j) {
                const std::size_t i = d.Posizioni[j];
                std::memcpy(voceTens[i][k].data(), b.data() + R::Tensioni + 40 * j, 40);
                std::memcpy(voceFess[i][k].data(), b.data() + R::Fessurazione + 28 * j, 28);
            }
        }
    }
    if (voci) {
        voci->Tensioni = tens, voci->Fessure = fess;
        voci->VociTensioni = voceTens;
        voci->VociFessure = voceFess;
    }
    if (sezioni && sezioni->size() == ns)
        for (std::size_t i = 0; i < ns; ++i)
            for (std::size_t k = 0; k < 3; ++k) {
                auto& z = (*sezioni)[i].Esercizio[k];
                const uint8_t* t = voceTens[i][k].data();
                const uint8_t* f = voceFess[i][k].data();
                z.Tensioni = tens[k], z.Fessure = fess[k];
                if (tens[k])
                    z.N = FloatNelBlocco(t, 0), z.M = FloatNelBlocco(t, 4), z.SigmaS = FloatNelBlocco(t, 20), z.SigmaC = FloatNelBlocco(t, 24),
                    z.St_s = FloatNelBlocco(t, 28);
                if (fess[k])
                    z.Wk = FloatNelBlocco(f, 16), z.Fe_s = FloatNelBlocco(f, 20);
            }
    // The thirds of the span, ends compared to two decimals.
    const double L = e.Ascisse.back() - e.Ascisse.front();
    const auto cent = [](double x) { return std::round(x * 100.0); };
    const auto inTerzo = [&](std::size_t i, int z) {
        const double x = cent(e.Ascisse[i] - e.Ascisse.front());
        return x >= cent(z * L / 3.0) && x <= cent((z + 1) * L / 3.0);
    };
    const auto sle = c.Mat_CA.SleB();
    const auto pf = c.Mat_CA.PreFle(0);
    bool ok = true;
    for (int kc = 0; kc < 3; ++kc) {
        const auto k = static_cast<std::size_t>(kc);
        const auto b = sle.Comb(kc);
        for (const bool tensioni : {true, false}) {
            if (!(tensioni ? tens[k] : fess[k]))
                continue;
            const std::size_t offRapporto = tensioni ? 28 : 20;
            const auto voce = [&](std::size_t i) {
                return tensioni ? voceTens[i][k].data() : voceFess[i][k].data();
            };
            bool fallita = false;
            for (std::size_t i = 0; i < ns; ++i)
                fallita = fallita || !checkdata::RapportoSleSuperato(FloatNelBlocco(voce(i), offRapporto));
            if (!fallita)
                continue;
            ok = false;
            for (int z = 0; z < 3; ++z) {
                std::size_t scelta = ns;
                float minimo = 32000000.0f;
                for (std::size_t i = 0; i < ns; ++i)
                    if (inTerzo(i, z) && FloatNelBlocco(voce(i), offRapporto) < minimo)
                        minimo = FloatNelBlocco(voce(i), offRapporto), scelta = i;
                if (scelta == ns)
                    continue;
                const std::size_t dim = tensioni ? 40 : 28;
                const std::size_t base = tensioni ? R::Tensioni : R::Fessurazione;
                std::memcpy(b.data() + base + dim * static_cast<std::size_t>(z), voce(scelta), dim);
            }
            pf.SetB(P::EsitoVerificaSlu + (tensioni ? 5 : 8) + k,
                    static_cast<uint8_t>((tensioni ? CodiceTensioniSleCA : CodiceFessureSleCA) + kc));
        }
    }
    return ok;
}

std::array<std::size_t, 3> ZoneSezioniCampataCA(checkdata::TCampata& c, const TVociSezioniCampataCA& v,
                                                bool valutazione)
{
    using R = checkdata::TCampataSLErfq;
    using P = checkdata::TCampataPreFleSLU;
    const std::size_t ns = v.Ascisse.size();
    std::array<std::size_t, 3> scelte{ns, ns, ns};
    if (ns == 0)
        return scelte;
    const double x0 = v.Ascisse.front(), L = v.Ascisse.back() - x0;
    const std::array<double, 4> estremi = valutazione ? std::array<double, 4>{0, 5 * L / 18, 13 * L / 18, L}
                                                      : std::array<double, 4>{0, L / 3, 2 * L / 3, L};
    const auto cent = [](double x) { return std::round(x * 100.0); };
    const auto inZona = [&](std::size_t i, int z) {
        const double x = cent(v.Ascisse[i] - x0);
        return x >= cent(estremi[static_cast<std::size_t>(z)]) && x <= cent(estremi[static_cast<std::size_t>(z) + 1]);
    };
    // The zone's section of least ratio (the first of equal ones), ns none.
    const auto peggiore = [&](int z, const auto& voce, std::size_t off) {
        std::size_t scelta = ns;
        float minimo = 32000000.0f;
        for (std::size_t i = 0; i < ns; ++i)
            if (inZona(i, z) && FloatNelBlocco(voce(i), off) < minimo)
                minimo = FloatNelBlocco(voce(i), off), scelta = i;
        return scelta;
    };
    const auto pf = c.Mat_CA.PreFle(0);
    if (v.Slu.size() == ns)
        for (int z = 0; z < 3; ++z) {
            const std::size_t i = peggiore(z, [&](std::size_t j) { return v.Slu[j].data(); }, MomRes::CoeffSic);
            if (i == ns)
                continue;
            scelte[static_cast<std::size_t>(z)] = i;
            std::memcpy(pf.data() + P::ValResSezTrave + 140 * static_cast<std::size_t>(z), v.Slu[i].data(), 140);
            pf.Set<float>(P::Xpos + 4 * static_cast<std::size_t>(z), v.Ascisse[i]);
        }
    if (v.Sld.size() == ns)
        for (int z = 0; z < 3; ++z) {
            const std::size_t i = peggiore(z, [&](std::size_t j) { return v.Sld[j].data(); }, MomRes::CoeffSic);
            if (i != ns)
                std::memcpy(pf.data() + P::ValResSezTrave_SLD + 140 * static_cast<std::size_t>(z), v.Sld[i].data(),
                            140);
        }
    const auto sle = c.Mat_CA.SleB();
    for (int kc = 0; kc < 3; ++kc) {
        const auto k = static_cast<std::size_t>(kc);
        const auto b = sle.Comb(kc);
        if (v.Tensioni[k] && v.VociTensioni.size() == ns)
            for (int z = 0; z < 3; ++z) {
                const std::size_t i = peggiore(z, [&](std::size_t j) { return v.VociTensioni[j][k].data(); }, 28);
                if (i != ns)
                    std::memcpy(b.data() + R::Tensioni + 40 * static_cast<std::size_t>(z), v.VociTensioni[i][k].data(),
                                40);
            }
        if (v.Fessure[k] && v.VociFessure.size() == ns)
            for (int z = 0; z < 3; ++z) {
                const std::size_t i = peggiore(z, [&](std::size_t j) { return v.VociFessure[j][k].data(); }, 20);
                if (i != ns)
                    std::memcpy(b.data() + R::Fessurazione + 28 * static_cast<std::size_t>(z),
                                v.VociFessure[i][k].data(), 28);
            }
    }
    return scelte;
}

std::array<std::size_t, 3> EstremiEPeggioreCampataCA(checkdata::TCampata& c, const TVociSezioniCampataCA& v,
                                                     float luce)
{
    using R = checkdata::TCampataSLErfq;
    using P = checkdata::TCampataPreFleSLU;
    const std::size_t ns = v.Ascisse.size();
    std::array<std::size_t, 3> scelte{ns, ns, ns};
    if (ns == 0 || v.Slu.size() != ns)
        return scelte;
    const auto area = [&](std::size_t i) { return FloatNelBlocco(v.Slu[i].data(), MomRes::AreaFerri); };
    std::vector<bool> escluse(ns, false);
    // The ends: the section next to an end instead when the end holds less
    // steel (bars not yet anchored at the support's face).
    scelte[0] = 0;
    escluse[0] = true;
    if (ns > 1 && area(0) < area(1)) {
        scelte[0] = 1;
        escluse[1] = true;
    }
    scelte[2] = ns - 1;
    escluse[ns - 1] = true;
    if (ns > 1 && area(ns - 1) < area(ns - 2)) {
        scelte[2] = ns - 2;
        escluse[ns - 2] = true;
    }
    float minimo = 32000.0f;
    for (std::size_t i = 0; i < ns; ++i)
        if (!escluse[i] && FloatNelBlocco(v.Slu[i].data(), MomRes::CoeffSic) < minimo)
            minimo = FloatNelBlocco(v.Slu[i].data(), MomRes::CoeffSic), scelte[1] = i;
    const auto pf = c.Mat_CA.PreFle(0);
    for (std::size_t z = 0; z < 3; ++z) {
        const std::size_t i = scelte[z];
        if (i == ns)
            continue;
        std::memcpy(pf.data() + P::ValResSezTrave + 140 * z, v.Slu[i].data(), 140);
        if (v.Sld.size() == ns)
            std::memcpy(pf.data() + P::ValResSezTrave_SLD + 140 * z, v.Sld[i].data(), 140);
    }
    pf.Set<float>(P::Xpos, 0.0f);
    if (scelte[1] != ns)
        pf.Set<float>(P::Xpos + 4, v.Ascisse[scelte[1]]);
    pf.Set<float>(P::Xpos + 8, luce);
    // The service entries: the very ends and the critical section.
    const std::array<std::size_t, 3> sle{0, scelte[1], ns - 1};
    const auto blocco = c.Mat_CA.SleB();
    for (int kc = 0; kc < 3; ++kc) {
        const auto k = static_cast<std::size_t>(kc);
        const auto b = blocco.Comb(kc);
        for (std::size_t z = 0; z < 3; ++z) {
            const std::size_t i = sle[z];
            if (i == ns)
                continue;
            if (v.Tensioni[k] && v.VociTensioni.size() == ns)
                std::memcpy(b.data() + R::Tensioni + 40 * z, v.VociTensioni[i][k].data(), 40);
            if (v.Fessure[k] && v.VociFessure.size() == ns)
                std::memcpy(b.data() + R::Fessurazione + 28 * z, v.VociFessure[i][k].data(), 28);
        }
    }
    return scelte;
}

bool InterasseBarreCampataCA(checkdata::TCampata& c, const std::vector<TBarreFacceSezioneCA>& sezioni, float B,
                             float cop, float diamStaffe)
{
    using P = checkdata::TCampataPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(0);
    bool ok = true;
    const auto faccia = [&](int32_t n, float diam) {
        const long d = std::lround(diam);
        if (n < 2 || d <= 0 || d >= 61)
            return;
        TBarrePerDiametro barre{};
        barre[static_cast<std::size_t>(d)] = static_cast<int16_t>(std::min<int32_t>(n, 32000));
        if (InterasseBarreInsufficiente(barre, B, cop, diamStaffe))
            ok = false;
    };
    for (const auto& z : sezioni) {
        faccia(z.NInf, z.DiamInf);
        faccia(z.NSup, z.DiamSup);
    }
    pf.SetBool(P::InterasseControllato, true);
    pf.SetB(P::CodErrInterasse, ok ? 0 : P::CodiceInterasseInsufficiente);
    return ok;
}

} // namespace checks
