// The reinforced-concrete member checkers of the check run: rectangular
// columns and rectangular beam spans above the foundations. Each reads its
// element's check sections and loads through the worker's own results and
// envelope object, the section's materials through one helper, and hands
// everything to the member checker.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

#include "checkdata/UElemsAsteVerif.h"
#include "checkdata/UModelloVerifiche.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UPreparaSezioniCampata.h"
#include "checkdata/UPreparaSezioniColonna.h"
#include "checkdata/USollecitazioniColonna.h"
#include "checkdata/USollecitazioniSezioni.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UArmInSezTrasv.h"
#include "checks/UFerriFacceCampata.h"
#include "checks/UProgettoPilastri.h"
#include "checks/UVerificaCampataCA.h"
#include "checks/UVerificaCampataEsercizio.h"
#include "checks/UVerificaColonnaCA.h"
#include "checks/UVerificheFamiglie.h"
#include "checks/UVerificheFamiglie_CA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

// A diameter of the storey preferences (mm), or the fallback when the byte
// holds none.
int DiametroPrefCA(uint8_t v, int fallback) { return v >= 6 && v <= 40 ? v : fallback; }

int NumeroMaterialeCA(int n, const char* cosa)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(std::string("Materiale ") + cosa + " non definito (numero " + std::to_string(n) + ")");
    return n;
}

checkdata::TPreferenzeVerifichePiano& PrefPianoCA(checkdata::TPreferenzeVerifiche& p, int piano)
{
    if (piano < 0 || piano >= static_cast<int>(std::size(p.Piano)))
        vantor::LanciaRangeError(piano, 0, static_cast<long long>(std::size(p.Piano)) - 1);
    return p.Piano[piano];
}

// These checkers work at the ultimate limit state: under allowable stresses
// (the base envelope 5), or at another limit state of an assessment, they
// must not pass anything.
void RichiediStatiLimiteCA(const TRisorseVerifica& r)
{
    if (r.InviluppoBase == 5)
        throw vantor::EMovra("Verifica alle tensioni ammissibili degli elementi in cemento armato non disponibile");
    if (r.InviluppoBase != 0)
        throw vantor::EMovra("Verifica degli elementi in cemento armato non disponibile allo stato limite " +
                             std::string(r.InviluppoBase == 1   ? "SLD"
                                         : r.InviluppoBase == 8 ? "SLC"
                                         : r.InviluppoBase == 9 ? "SLO"
                                                                : std::to_string(r.InviluppoBase)));
}

} // namespace

TMaterialiSezioneCA MaterialiSezioneCA(const nubrel::TInputMovra& m, int tipologia, int piano, bool colonna)
{
    const auto& sez = m.EditorTipologie.Tipologia(tipologia);
    const auto& pp = PrefPianoCA(checkdata::PreferenzeVerifiche(), piano);
    const int nCls = NumeroMaterialeCA(sez.NumMateriale, "calcestruzzo");
    int nAcc = pp.b[colonna ? prefs::piano::Pil_CA_Lon_Mat : prefs::piano::Tra_CA_Lon_Mat];
    if (nAcc < 1 || nAcc > vantor2::NumMaterialiPerTipo)
        nAcc = sez.NumMateriale2;
    nAcc = NumeroMaterialeCA(nAcc, "acciaio per armature");
    int nSta = pp.b[colonna ? prefs::piano::Pil_CA_Sta_Mat : prefs::piano::Tra_CA_Sta_Mat];
    if (nSta < 1 || nSta > vantor2::NumMaterialiPerTipo)
        nSta = nAcc;
    const auto& cls = m.EditorMateriali.Cls(nCls);
    const auto& acc = m.EditorMateriali.AcciaioArm(nAcc);
    const auto& sta = m.EditorMateriali.AcciaioArm(nSta);
    if (!(cls.fck > 0) || !(acc.fyk > 0) || !(acc.GammaS > 0) || !(sta.fyk > 0) || !(sta.GammaS > 0))
        throw vantor::EMovra("Resistenze dei materiali della sezione " + std::to_string(tipologia) + " non valide");
    TMaterialiSezioneCA r;
    r.Cls = cls;
    r.fck = cls.fck;
    r.fyk = acc.fyk;
    const double gc = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    const double acc_ = cls.AlfaCC > 0 ? cls.AlfaCC : 0.85;
    r.Slu.fcd = acc_ * cls.fck / gc;
    r.Slu.fyd = acc.fyk / acc.GammaS;
    if (acc.Es > 0)
        r.Slu.Es = acc.Es;
    if (cls.epsC2 > 0)
        r.Slu.eps_c2 = cls.epsC2 / 1000.0;
    if (cls.epsCu > 0)
        r.Slu.eps_cu = cls.epsCu / 1000.0;
    r.fywd = sta.fyk / sta.GammaS;
    r.Ec = cls.Ec;
    return r;
}

namespace {

// Check sections of a span with their ultimate loads, from the start.
struct TCarichiElementoCA {
    // Gravity load of the seismic combination along the span (daN/cm), -1
    // when the envelope holds no seismic combination.
    float CaricoGravita = -1;
    std::vector<float> Ascisse;
    checkdata::TCARICHIELEMENTO Carichi;
    float Luce = 0;
    std::vector<int> SezioniPerElemento; // check sections of each element, in order
    // Spans: the damage-limit loads and those of the characteristic,
    // frequent and quasi-permanent combinations, when asked (else empty).
    checkdata::TCARICHIELEMENTO CarichiSld;
    std::array<checkdata::TCARICHIELEMENTO, 3> CarichiSle;
};

// What a span's checks beyond the ultimate state need from its envelopes.
struct TRichiesteCampataCA {
    bool Sld = false;
    std::array<bool, 3> Sle{};
};

// Gravity load of the seismic combination along the span (daN/cm): the
// conditions that are not seismic, with their coefficients in the first
// seismic combination of the ultimate envelope, read as the fall of the
// shear along the span's finite-element members over their length. -1 when
// the envelope holds no seismic combination.
float CaricoGravitaSismaCA(const checkdata::TElemsAsteVerif& el, TRisorseVerifica& r)
{
    auto& inv = r.Inviluppo();
    const auto& sef = *r.Calcolo().GetPSefInput();
    int comb = 0;
    for (int k = 1; k <= inv.getDatiInviluppi(corlin::TV_SLV) && comb == 0; ++k)
        if (inv.CombSismica(corlin::TV_SLV, k))
            comb = k;
    if (comb == 0)
        return -1;
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSingola(corlin::TV_SLV, comb, def);
    for (std::size_t riga = 1; riga < def.PosAzioni.size() && riga < static_cast<std::size_t>(corlin::MaxAzioniSef);
         ++riga) {
        const int cond = def.PosAzioni[riga];
        // Every condition but the seismic ones (kinds 4 to 8), with the
        // combination's own coefficients (ψ2 for the variable ones).
        const int tipo = cond >= 1 && cond <= sef.NumAzioni() ? sef.Azioni[static_cast<std::size_t>(cond)].Tipo : 4;
        const bool gravita = tipo < 4 || tipo > 8;
        if (!gravita)
            for (int g = 0; g < corlin::NumTipiElementoInviluppo; ++g)
                def.C(g, static_cast<int>(riga), 0) = 0.0f;
    }
    double carico = 0, lunghezza = 0;
    for (int k = 0; k < el.Num && k < static_cast<int>(el.IndSef.size()); ++k) {
        const int asta = el.IndSef[static_cast<std::size_t>(k)];
        if (asta < 1 || asta > sef.NumAste)
            continue;
        const int n = std::clamp<int>(sef.Aste[static_cast<std::size_t>(asta)].Suddivisioni, 1, 19);
        const auto d = inv.GetDiagAstaUtente(asta, corlin::TV_SLV, def, 4, nullptr, 1.0);
        const auto& v = d.Max.Valori;
        const std::size_t ult = static_cast<std::size_t>(n);
        // The shear of the vertical plane: the larger fall of the two.
        carico += std::max(std::fabs(v[0][6] - v[ult][6]), std::fabs(v[0][8] - v[ult][8]));
        lunghezza += std::hypot(v[ult][0] - v[0][0], v[ult][1] - v[0][1], v[ult][2] - v[0][2]);
    }
    return lunghezza > 0 ? static_cast<float>(carico / lunghezza) : 0.0f;
}

TCarichiElementoCA CarichiCampataCA(checkdata::TCampata& c, TRisorseVerifica& r, const TRichiesteCampataCA& rq = {})
{
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifCampata(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, el);
    checkdata::TOpzioniSezioniCampata o;
    o.TipoBase = r.InviluppoBase;
    o.EseguiResistenzaSld = rq.Sld;
    checkdata::TVetSezVerAste m;
    checkdata::PreparaSezVerAsteCampata(o, m, el, c, inv, calc, nullptr);
    const auto& pr = checkdata::PreferenzeVerifiche().Slu.TraveCA;
    checkdata::TPrefCarichiTrave p;
    p.ConsideraM12 = false;
    p.ConsideraSNcompressione = pr.ConsideraSNcopressione;
    p.ConsideraSNtrazioneTraviElev = pr.ConsideraSNtrazioneTraviElev;
    p.ConsideraSNtrazioneTraviFond = pr.ConsideraSNtrazioneTraviFond;
    const bool torsione = c.EseguiVerificaTorsione();
    TCarichiElementoCA out;
    for (const auto& riga : m) {
        if (!riga.empty())
            out.SezioniPerElemento.push_back(static_cast<int>(riga.size()));
        for (const auto& z : riga) {
            checkdata::TListaCarichiSezione l;
            checkdata::GeneraCarichiSezioneDaInviluppo(c.Forma, z.DiagSlu.Min.Valori[0], z.DiagSlu.Max.Valori[0],
                                                       z.Xtot, torsione, p, l);
            // The load cases follow the section engine, whose positive
            // moment compresses the bottom fibres (hogging); the span
            // checker takes a positive moment as sagging.
            for (auto& q : l)
                q.M1 = -q.M1;
            out.Ascisse.push_back(z.Xtot);
            out.Carichi.push_back(std::move(l));
            // The other envelopes of the section, with the same sign rule.
            auto altri = [&](const auto& diag, checkdata::TCARICHIELEMENTO& dest) {
                checkdata::TListaCarichiSezione la;
                checkdata::GeneraCarichiSezioneDaInviluppo(c.Forma, diag.Min.Valori[0], diag.Max.Valori[0], z.Xtot,
                                                           false, p, la);
                for (auto& q : la)
                    q.M1 = -q.M1;
                dest.push_back(std::move(la));
            };
            if (rq.Sld)
                altri(z.DiagSld, out.CarichiSld);
            const checkdata::TInviluppoDiagAsta* sle[3] = {&z.DiagSleR, &z.DiagSleF, &z.DiagSleP};
            for (std::size_t k = 0; k < 3; ++k)
                if (rq.Sle[k])
                    altri(*sle[k], out.CarichiSle[k]);
        }
    }
    if (out.Ascisse.empty())
        throw vantor::EMovra("Trave senza sezioni di verifica");
    out.CaricoGravita = CaricoGravitaSismaCA(el, r);
    const float x0 = out.Ascisse.front();
    for (float& x : out.Ascisse)
        x -= x0;
    out.Luce = out.Ascisse.back();
    return out;
}

// Check sections of a column with their ultimate loads, from the foot up.
TCarichiElementoCA CarichiColonnaCA(checkdata::TColonna& c, TRisorseVerifica& r)
{
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, el);
    checkdata::TOpzioniSezioniColonna o;
    o.Richieste.Tipo = r.InviluppoBase;
    o.Richieste.CalcestruzzoArmato = true;
    int conteggio = 5;
    checkdata::TVetSezVerAste m;
    checkdata::PreparaSezVerAsteColonna(o, conteggio, {}, c, el, inv, calc, m);
    checkdata::TOpzioniSollColonna os;
    os.TipoBase = r.InviluppoBase;
    os.VerifSoloTestaPiede = 0;
    os.Calc = &calc;
    os.Torsione.assign(static_cast<std::size_t>(std::max(el.Num, 1)), c.EseguiVerificaTorsione());
    checkdata::TColonnaSollecitazioni cs;
    cs.Nt = c.Nt, cs.PNt = c.PNt, cs.Np = c.Np, cs.PNp = c.PNp;
    cs.SpostaSollTesta = c.SpostaSollTesta, cs.SpostaSollPiede = c.SpostaSollPiede;
    cs.HMaxTraCaTesta = c.HMaxTraCaTesta, cs.HMaxTraCaPiede = c.HMaxTraCaPiede;
    cs.NodoPiedeFondazione = c.NodoPiedeFondazione;
    checkdata::TCarichiColonna carichi;
    checkdata::CalcolaSollecitazioniColonna(&inv, &m, os, cs, el, {}, carichi);
    TCarichiElementoCA out;
    std::vector<float> xs;
    for (const auto& riga : m)
        for (const auto& z : riga)
            xs.push_back(z.Xtot);
    if (xs.empty() || carichi.Slu.size() != xs.size())
        throw vantor::EMovra("Colonna senza sezioni di verifica");
    // The sections lie from the head down: the checkers take them foot first.
    const float xPiede = xs.back();
    for (std::size_t k = xs.size(); k-- > 0;) {
        out.Ascisse.push_back(xPiede - xs[k]);
        out.Carichi.push_back(carichi.Slu[k]);
    }
    out.Luce = out.Ascisse.back();
    return out;
}

TArmaturaPilastro ArmaturaDaRecordCA(const TArmInSezTrasv& s)
{
    TArmaturaPilastro a;
    a.DiamSpigoli = s.DiamA1;
    a.NumLato1 = s.NumFerriContInf;
    a.DiamLato1 = s.DiamCont;
    a.NumLato2 = s.NumFerriCD / 2;
    a.DiamLato2 = s.DiamLaterali;
    return a;
}

TArmInSezTrasv RecordDaArmaturaCA(const TArmaturaPilastro& a)
{
    TArmInSezTrasv s;
    s.NumFerriA1 = a.DiamSpigoli > 0 ? 4 : 0;
    s.DiamA1 = a.DiamSpigoli;
    s.NumFerriContInf = s.NumFerriContSup = a.NumLato1;
    s.DiamCont = a.DiamLato1;
    s.NumFerriCD = 2 * a.NumLato2;
    s.DiamLaterali = a.DiamLato2;
    s.BracciX = a.BracciIntermedi1;
    s.BracciY = a.BracciIntermedi2;
    return s;
}

// The span's checks beyond the ultimate state that the preferences and the
// code ask for: damage-limit bending (NTC 2018 7.3.6.1: the preferences'
// switch, use classes III and IV under the 2018 code, existing buildings),
// the service checks each combination's switches turn on, and the coupling
// beam of a span whose member is one.
TRichiesteCampataCA RichiesteCampataCA(checkdata::TCampata& c, TRisorseVerifica& r)
{
    const auto& pref = checkdata::PreferenzeVerifiche();
    const auto dm = checkdata::DatiModelloVerifiche(r.Modello);
    TRichiesteCampataCA rq;
    rq.Sld = pref.Sld.EseguiResistenza || (dm.Normativa == 6 && dm.ClasseUso >= 3) || dm.ValutazionePGA ||
             c.Esistente;
    const auto& t = pref.Sle.TraveCA;
    auto& v = c.VerSle;
    v.Rt = t.Rara.TensioniEse, v.Rd = t.Rara.Deformabilita, v.Rf = t.Rara.Fessurazione;
    v.Ft = t.Freq.TensioniEse, v.Fd = t.Freq.Deformabilita, v.Ff = t.Freq.Fessurazione;
    v.Qt = t.Perm.TensioniEse, v.Qd = t.Perm.Deformabilita, v.Qf = t.Perm.Fessurazione;
    rq.Sle = {v.Rt || v.Rd || v.Rf, v.Ft || v.Fd || v.Ff, v.Qt || v.Qd || v.Qf};
    // A span whose first member is a coupling beam of the model is one.
    if (c.Mater == checkdata::MatCA && c.Aste.Conta() >= 1 && c.Aste.Id.size() > 1) {
        const int g = c.Aste.Id[1].Glob;
        if (g >= 1 && g <= r.Modello.GestioneAste.getNumElemsGlob() &&
            r.Modello.GestioneAste.getAstaGlob(g).SottoTipo == nubrel::TTipoElementoAsta::TraveAccoppiamento)
            c.Mat_CA.TraAccB().SetBool(checkdata::TCampata_Mat_CA_Nor_TraAcc::Valida, true);
    }
    return rq;
}

bool VerificheAltreCampataCA(checkdata::TCampata& c, TRisorseVerifica& r, const TDatiCampataCA& in,
                             const TEsitoCampataCA& slu, const TMaterialiSezioneCA& mat, const TCarichiElementoCA& car,
                             const TRichiesteCampataCA& rq)
{
    bool ok = true;
    // Damage limit state, with the bars of the ultimate check.
    {
        auto pf = c.Mat_CA.PreFle(0);
        pf.SetBool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 65, false);
        if (rq.Sld && car.CarichiSld.size() == car.Carichi.size()) {
            TDatiCampataCA d = in;
            d.StatoLimite = 1;
            d.Carichi = car.CarichiSld;
            double coeff = 0;
            ok = VerificaFlessioneSLDCampataCA(d, slu, c, coeff) && ok;
        }
    }
    // Service states.
    {
        const auto& t = checkdata::PreferenzeVerifiche().Sle.TraveCA;
        const auto& gen = r.Modello.DatiGenModello.StrutturaDatiGenerali;
        TDatiEsercizioCampataCA e;
        e.B = in.B, e.H = in.H, e.Copriferro = in.Copriferro;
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
            e.Carichi[k] = car.CarichiSle[k];
            // A foundation beam rests on the soil along its length: the
            // deflection between two supports does not describe it.
            e.Tensioni[k] = pk.TensioniEse, e.Fessure[k] = pk.Fessurazione;
            e.Frecce[k] = pk.Deformabilita && c.Forma != u'F';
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
        if (!(slu.DiamInf > 0 && slu.DiamSup > 0 && slu.Sezioni.size() == ns))
            e.Tensioni = e.Fessure = e.Frecce = {};
        VerificaEsercizioCampataCA(e, c, es);
        ok = es.Verificata && ok;
    }
    // Coupling beam.
    if (c.eDiAccoppiamento()) {
        TDatiAccoppiamentoCA a;
        a.CopriferroNetto = c.Cop > 0 ? c.Cop : 3.0f;
        const double fctk = 0.7 * (mat.Cls.fctm > 0 ? mat.Cls.fctm : 0.30 * std::pow(mat.fck / 10.0, 2.0 / 3.0) * 10.0);
        const double gc = mat.Cls.GammaMc > 0 ? mat.Cls.GammaMc : 1.5;
        a.fctd = static_cast<float>(fctk / gc);
        a.UltimoPiano = c.Mat_CA.TraAccB().Bool(checkdata::TCampata_Mat_CA_Nor_TraAcc::UltimoPiano);
        float vEd = 0;
        ok = VerificaTaglioTraveAccoppiamentoCampataCA(in, a, slu, c, vEd) && ok;
    }
    c.EsitoVerifica = ok && c.Mat_CA.EsitoVerifiche(r.Modello, true) ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

} // namespace

bool VerificaColonnaCAModello(checkdata::TColonna& c, TRisorseVerifica& r)
{
    RichiediStatiLimiteCA(r);
    const auto& sez = r.Modello.EditorTipologie.Tipologia(c.Tipologia);
    if (sez.Forma != 'R')
        throw vantor::EMovra("Verifica delle colonne in cemento armato disponibile solo per sezioni rettangolari");
    const auto mat = MaterialiSezioneCA(r.Modello, c.Tipologia, c.Piano, true);
    const auto car = CarichiColonnaCA(c, r);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto& pp = PrefPianoCA(pref, c.Piano);

    TInputProgettoPilastro ip;
    ip.Forma.Forma = 'R';
    ip.Forma.B = sez.D[1];
    ip.Forma.H = sez.D[2];
    ip.Tratti = {car.Luce > 0 ? car.Luce : c.Luce};
    ip.Copriferro = c.Cop > 0 ? c.Cop : 3;
    ip.DiamMin = DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Lon_Fi_Min], 14);
    ip.DiamMax = std::max(ip.DiamMin, DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Lon_Fi_Max], 24));
    ip.DiamStaffe = static_cast<uint8_t>(DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Sta_Fi_Min], 8));
    ip.Mat.Slu = mat.Slu;
    ip.Mat.fcdSld = mat.Slu.fcd;
    ip.Mat.fydSld = mat.Slu.fyd;
    ip.Mat.Ec = mat.Ec;
    ip.Mat.Cls = mat.Cls;
    ip.Slu = car.Carichi;

    // Bars given in the record are checked; otherwise they are designed and
    // stored in the record.
    auto pf = c.Mat_CA.PreFle(0);
    std::array<TArmInSezTrasv, 3> dati;
    for (std::size_t s = 0; s < 3; ++s)
        dati[s] = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
    const bool date = dati[1].NumFerriA1 > 0 && dati[1].DiamA1 > 0;
    TRisultatoProgettoPilastro rp;
    quarnet::TSezioneNew sezione;
    if (date) {
        // Given bars (or those a former run designed): checked again with
        // every rule of the design, the code's least and greatest steel
        // included, so that a second run reaches the first one's outcome.
        for (std::size_t s = 0; s < 3; ++s)
            rp.Armature[s] = ArmaturaDaRecordCA(dati[s]);
        RicalcolaVerifichePilastroCA(ip, rp);
        rp.Progettato = true;
    } else {
        ProgettaArmaturaPilastroCA(ip, rp);
    }
    sezione = rp.Sezione;

    TDatiColonnaCA in;
    in.Sezione = sezione;
    // The checker takes the section about its centroid: the middle of the
    // rectangle's outline.
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (const auto& p : in.Sezione.Poligoni)
        for (const auto& v : p.Vertici)
            xMin = std::min(xMin, v.X), xMax = std::max(xMax, v.X), yMin = std::min(yMin, v.Y), yMax = std::max(yMax, v.Y);
    if (xMin > xMax)
        throw vantor::EMovra("Sezione della colonna senza contorno");
    const float xc = (xMin + xMax) / 2, yc = (yMin + yMax) / 2;
    for (auto& p : in.Sezione.Poligoni)
        for (auto& v : p.Vertici)
            v.X -= xc, v.Y -= yc;
    for (auto& f : in.Sezione.Ferri)
        f.X -= xc, f.Y -= yc;
    in.Materiali = mat.Slu;
    in.fywd = static_cast<float>(mat.fywd);
    in.Ascisse = car.Ascisse;
    in.Carichi = car.Carichi;
    in.Luce = car.Luce;
    const auto g = checkdata::DatiGerarchiaElemento(r.Modello, pref, false, false, false);
    in.Norma = g.CodiceNorma;
    in.ClasseDuttilita = g.Attiva ? g.ClasseDuttilita : 0;
    in.Gerarchia = g.Attiva && r.InviluppoBase == 0;
    in.Staffe.DiamMin = static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Sta_Fi_Min], 8));
    in.Staffe.DiamMax = std::max(in.Staffe.DiamMin,
                                 static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Pil_CA_Sta_Fi_Max], 10)));
    TEsitoColonnaCA out;
    bool ok = VerificaColonnaCA(in, c, out);
    if (out.EsitoSezione != 0)
        throw vantor::EMovra(out.Messaggio.empty() ? TestoEsitoElementoCA(out.EsitoSezione) : out.Messaggio);
    // The bars and the codes of the design go into the record.
    pf = c.Mat_CA.PreFle(0);
    for (std::size_t s = 0; s < 3; ++s) {
        const auto d = date ? dati[s] : RecordDaArmaturaCA(rp.Armature[s]);
        std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &d, 96);
    }
    for (std::size_t k = 1; k < rp.Codici.size(); ++k)
        if (rp.Codici[k] != 0 && pf.CodiceSlu(static_cast<int>(k)) == 0)
            pf.SetB(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + k, rp.Codici[k]);
    // The bars must also keep within the code's least and greatest steel
    // (the design marks the breach and goes on): a column that needs more
    // than the greatest steel is not satisfied.
    if (!rp.Progettato || !c.EsitoVerifiche(true, false)) {
        ok = false;
        c.EsitoVerifica = checkdata::EV_KO;
    }
    return ok;
}

float CaricoGravitaCampataCA(checkdata::TCampata& c, TRisorseVerifica& r)
{
    return CarichiCampataCA(c, r).CaricoGravita;
}

namespace {

// Given bars of every check section, when the record holds them for every
// section the check has (elements of up to nine sections, both faces).
struct TFerriDatiSezioniCA {
    std::vector<std::array<int, 2>> Sezioni; // {bottom, top}
    int MinInf = 0, MinSup = 0;
    float DiamInf = 0, DiamSup = 0;
};
std::optional<TFerriDatiSezioniCA> FerriDatiSezioniCampataCA(const std::vector<std::vector<TFerriFacceSezione>>& tab,
                                                            const std::vector<int>& perElemento)
{
    if (tab.size() != perElemento.size())
        return std::nullopt;
    TFerriDatiSezioniCA r;
    r.MinInf = r.MinSup = 1 << 20;
    r.DiamInf = r.DiamSup = 1e9f;
    for (std::size_t e = 0; e < tab.size(); ++e) {
        if (perElemento[e] > 9 || tab[e].size() != static_cast<std::size_t>(perElemento[e]))
            return std::nullopt;
        for (int s = 0; s < perElemento[e]; ++s) {
            const auto& f = tab[e][static_cast<std::size_t>(s)];
            if (f.Origine != TOrigineFerriFacce::Date || f.NumInf <= 0 || f.NumSup <= 0 || f.DiamInf == 0 ||
                f.DiamSup == 0)
                return std::nullopt;
            r.Sezioni.push_back({f.NumInf, f.NumSup});
            r.MinInf = std::min(r.MinInf, f.NumInf), r.MinSup = std::min(r.MinSup, f.NumSup);
            r.DiamInf = std::min<float>(r.DiamInf, f.DiamInf), r.DiamSup = std::min<float>(r.DiamSup, f.DiamSup);
        }
    }
    if (r.Sezioni.empty())
        return std::nullopt;
    return r;
}

// The bars each check section was checked with go into the span's record,
// so that the beam line lays them and the span window draws their domain.
// An element of more than nine sections is kept at nine stations evenly
// along it, each with the most bars of the sections about it.
void RegistraFerriFacceCampataCA(checkdata::TCampata& c, const TDatiCampataCA& in, const TEsitoCampataCA& out,
                                 const std::vector<int>& perElemento)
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
    const std::size_t scelte[3] = {posto[0], posto[mezzo], posto[n - 1]};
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
    const auto& sez = r.Modello.EditorTipologie.Tipologia(c.Tipologia);
    if (sez.Forma != 'R')
        throw vantor::EMovra("Verifica delle travi in cemento armato disponibile solo per sezioni rettangolari");
    return VerificaCampataCARettangolo(c, r, sez.D[1], sez.D[2]);
}

bool VerificaCampataCARettangolo(checkdata::TCampata& c, TRisorseVerifica& r, float B, float H)
{
    RichiediStatiLimiteCA(r);
    if (!(B > 0) || !(H > 0))
        throw vantor::EMovra("Sezione della trave con base o altezza nulla");
    const auto mat = MaterialiSezioneCA(r.Modello, c.Tipologia, c.Piano, false);
    const auto rq = RichiesteCampataCA(c, r);
    const auto car = CarichiCampataCA(c, r, rq);
    const auto& pp = PrefPianoCA(checkdata::PreferenzeVerifiche(), c.Piano);

    TDatiCampataCA in;
    in.B = B;
    in.H = H;

    in.Materiali = mat.Slu;
    in.fck = mat.fck;
    in.fyk = mat.fyk;
    in.fywd = static_cast<float>(mat.fywd);
    in.Luce = car.Luce;
    in.Ascisse = car.Ascisse;
    in.Carichi = car.Carichi;
    in.DiamMin = static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Lon_Fi_Min], 14));
    in.DiamMax = std::max(in.DiamMin, static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Lon_Fi_Max], 24)));
    in.Staffe.DiamMin = static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Sta_Fi_Min], 8));
    in.Staffe.DiamMax = std::max(in.Staffe.DiamMin,
                                 static_cast<float>(DiametroPrefCA(pp.b[prefs::piano::Tra_CA_Sta_Fi_Max], 10)));
    const auto& pt = checkdata::PreferenzeVerifiche().Slu.TraveCA;
    if (pt.CotTetaMin >= 1 && pt.CotTetaMax >= pt.CotTetaMin && pt.CotTetaMax <= 2.5f)
        in.Staffe.CotTetaMin = pt.CotTetaMin, in.Staffe.CotTetaMax = pt.CotTetaMax;
    in.Torsione = c.EseguiVerificaTorsione();
    // The record's cover is the clear cover of the stirrups; the checker
    // wants the bars' axis: cover, stirrup and half the largest bar.
    // Capacity-design shear of a dissipative span (NTC 2018 7.4.4.1.1):
    // γRd ΣMRd / l from the bars provided plus the gravity shear of the
    // seismic combination.
    const auto g = checkdata::DatiGerarchiaElemento(r.Modello, checkdata::PreferenzeVerifiche(), false, false, false);
    in.Norma = g.CodiceNorma;
    in.ClasseDuttilita = g.Attiva ? g.ClasseDuttilita : 0;
    // A foundation beam is not a dissipative member: its seismic actions
    // come from the structure above (NTC 2018 §7.2.5), not from its own
    // resisting moments.
    in.Gerarchia = g.Attiva && r.InviluppoBase == 0 && car.CaricoGravita >= 0 && c.Forma != u'F';
    in.CaricoGravita = std::max(car.CaricoGravita, 0.0f);
    // Bars given in the record (both faces) are checked, not designed.
    const auto pf = c.Mat_CA.PreFle(0);
    // Bars an earlier run designed are not given: the span is designed again.
    const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx);
    const auto prima = LeggiFerriFacceCampata(c);
    const bool progettatePrima = !prima.empty() && !prima[0].empty() &&
                                 prima[0][0].Origine == TOrigineFerriFacce::Progettate;
    float diamBarre = in.DiamMax;
    if (!progettatePrima && a.NumFerriA1 > 0 && a.DiamA1 > 0 && a.NumFerriA2 > 0 && a.DiamA2 > 0) {
        in.Inferiori = {a.NumFerriA1, static_cast<float>(a.DiamA1)};
        in.Superiori = {a.NumFerriA2, static_cast<float>(a.DiamA2)};
        diamBarre = std::max<float>(a.DiamA1, a.DiamA2);
        // Bars given section by section (those a beam line laid) are
        // checked where they lie, each face with its thinnest bar.
        if (const auto propri = FerriDatiSezioniCampataCA(prima, car.SezioniPerElemento)) {
            in.FerriSezioni = propri->Sezioni;
            in.Inferiori = {propri->MinInf, propri->DiamInf};
            in.Superiori = {propri->MinSup, propri->DiamSup};
            diamBarre = std::max(propri->DiamInf, propri->DiamSup);
        }
    }
    in.Copriferro = (c.Cop > 0 ? c.Cop : 3.0f) + in.Staffe.DiamMin / 10.0f + diamBarre / 20.0f;
    TEsitoCampataCA out;
    bool ok = VerificaCampataCA(in, c, out);
    if (out.EsitoSezione != 0)
        throw vantor::EMovra(out.Messaggio.empty() ? TestoEsitoElementoCA(out.EsitoSezione) : out.Messaggio);
    RegistraFerriFacceCampataCA(c, in, out, car.SezioniPerElemento);
    ok = VerificheAltreCampataCA(c, r, in, out, mat, car, rq) && ok;
    if (!ok)
        c.EsitoVerifica = checkdata::EV_KO;
    // The span's outcome reads every block of its record, not only bending
    // and shear: a span failed there must not be reported satisfied (the
    // run's entry would turn a true answer into outcome 1).
    return ok && c.EsitoVerifica == checkdata::EV_OK;
}

void RegistraVerificatoriCA(TRegistroVerificatori& reg)
{
    reg.RegistraColonna(TTipoColonnaVerifica::CA, VerificaColonnaCAModello);
    // Spans above the foundations only: foundation beams rest on the soil
    // and have their own checker (UVerificaFondazioni.h).
    reg.RegistraCampataElevazione(checkdata::MatCA, VerificaCampataCAModello);
}

} // namespace checks
