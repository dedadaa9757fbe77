// Rows of the plinth result window (element data, soil pressures, bars,
// messages, the checks of the body and of the socket, the piles' flag),
// read from the plinth record as the check run wrote it; and the writing of
// a direct footing's results into that record.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "checks/foundations/Plinti_StatiDanno.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

namespace RisPlOff = ris_plinto;

template <class T>
T RisPlCampo(const uint8_t* p, std::size_t off)
{
    T v;
    std::memcpy(&v, p + off, sizeof v);
    return v;
}

template <class T>
void RisPlScrivi(uint8_t* p, std::size_t off, T v)
{
    std::memcpy(p + off, &v, sizeof v);
}

std::string RisPlNum(double v, const char* formato = "%10.2f") { return FormatoNumeroRisultato(formato, v); }
std::string RisPlInt(int32_t v) { return std::to_string(v); }

std::string RisPlMsg(uint8_t codice)
{
    if (codice == 0)
        return {};
    std::string t = codice == CodicePlinto::PressioneEccessiva
                        ? std::string("Verifica a capacità portante del terreno non superata")
                        : IdentificaErrorePlinto(codice);
    return t.empty() ? "Verifica non superata (codice " + std::to_string(codice) + ")" : t;
}

bool RisPlKo(double cs) { return !EsitoCoefSic("%10.2f", cs, ">=", 1.0); }

// A safety-factor row failed by `ko` (the check's code) or by its factor,
// with its message; "Non sollecitato", unmarked, without demand.
void RisPlRigaS(TRisultatiElemento& r, int padre, const char* didascalia, double cs, bool ko, const std::string& msg)
{
    AggiungiRigaFattoreCodice(r, padre, didascalia, cs, ko, msg, "%10.2f");
}

// A group shows the smallest factor of the rows below it.
void RisPlMinimoFigli(TRisultatiElemento& r, int gruppo)
{
    double minimo = 0;
    bool trovato = false;
    std::vector<int> aperti = r.Figli(gruppo);
    while (!aperti.empty()) {
        const int i = aperti.back();
        aperti.pop_back();
        const auto& riga = r.Righe[static_cast<std::size_t>(i)];
        if (riga.Didascalia == "S" || riga.Didascalia == "Sq" || riga.Didascalia == "Sh") {
            try {
                const double v = std::stod(riga.Valore);
                if (!trovato || v < minimo)
                    minimo = v;
                trovato = true;
            } catch (const std::exception&) {
            }
        }
        for (int f : r.Figli(i))
            aperti.push_back(f);
    }
    if (trovato)
        r.Righe[static_cast<std::size_t>(gruppo)].Valore = FormatoNumeroRisultato("%10.2f", minimo);
}

// A group is failed when any row below it is.

struct TRisPlContesto {
    const std::vector<uint8_t>& Rec;
    const TNormaRisultati& N;
    const TOpzioniPlintoRisultati& O;
    int Tipo = 0;
    const uint8_t* Ris(int blocco) const { return Rec.data() + checkdata::plinto::Blocchi[blocco] + RisPlOff::Inizio; }
    bool Eseguito(int blocco) const { return Rec[checkdata::plinto::Blocchi[blocco]] != 0; }
    bool Diretto() const { return Tipo == 11 || Tipo == 12; }
    bool NuovaNorma() const { return N.Normativa == vantor::TNormativa::DM2008 || N.Normativa == vantor::TNormativa::DM2018; }
    std::string Base() const { return NuovaNorma() ? "Slv" : N.Metodo == 1 ? "Ta" : "Slu"; }
};

void RisPlSegnalazioni(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    const uint8_t m1 = R[RisPlOff::CodeErrorSlu];
    const uint8_t m2 = c.O.Bicchiere ? R[RisPlOff::CodeErrorSlu_B] : 0;
    // A single pile has its failure in its own section.
    const uint8_t m3 = c.Tipo <= 10 ? R[ris_plinto::palo::CodeErrorSlu] : 0;
    if (m1 == 0 && m2 == 0 && m3 == 0)
        return;
    const int g = r.Aggiungi(padre, "Segnalazioni", {}, 1);
    const std::pair<const char*, uint8_t> v[] = {{"Plinto", m1}, {"Bicchiere", m2}, {"Palo", m3}};
    for (const auto& [nome, cod] : v)
        if (cod)
            r.Aggiungi(g, nome, RisPlMsg(cod), 1, RisPlMsg(cod));
}

void RisPlArmatura(TRisultatiElemento& r, const TRisPlContesto& c)
{
    const uint8_t* R = c.Ris(0);
    auto i = [&](std::size_t off) { return RisPlCampo<int32_t>(R, off); };
    std::string compressa, sagomati, tesa;
    if (c.Tipo == 1) {
        compressa = tesa = TestoBarrePlinto(i(RisPlOff::NPlinto1), i(RisPlOff::DiamPlinto1), 0, 0);
        sagomati = TestoBarrePlinto(i(RisPlOff::SagNum), i(RisPlOff::SagDia), 0, 0);
    } else if (c.Tipo >= 2 && c.Tipo <= 10) {
        compressa = TestoBarrePlinto(i(RisPlOff::NStafX), i(RisPlOff::FiDirX), 0, 0);
        sagomati = TestoBarrePlinto(i(RisPlOff::SagNum), i(RisPlOff::SagDia), 0, 0);
        tesa = TestoBarrePlinto(i(RisPlOff::NStafX) + i(RisPlOff::NDirX), i(RisPlOff::FiDirX), 0, 0);
    } else {
        compressa = TestoBarrePlinto(i(RisPlOff::NStafX), i(RisPlOff::FiDirX), i(RisPlOff::NStafY), i(RisPlOff::FiDirY));
        sagomati = TestoBarrePlinto(i(RisPlOff::NFtagX), i(RisPlOff::FiTagX), i(RisPlOff::NFtagY), i(RisPlOff::FiTagY));
        tesa = TestoBarrePlinto(i(RisPlOff::NStafX) + i(RisPlOff::NDirX), i(RisPlOff::FiDirX), i(RisPlOff::NStafY) + i(RisPlOff::NDirY),
                                i(RisPlOff::FiDirY));
    }
    // A footing whose calculation chose no bars (direct footings are
    // designed by their steel areas) shows no empty bar rows.
    if (compressa.empty() && tesa.empty() && sagomati.empty() && !c.O.Bicchiere)
        return;
    const int g = r.Aggiungi(-1, "Armatura");
    const int corpo = r.Aggiungi(g, "Corpo");
    r.Aggiungi(corpo, "Compressa", compressa);
    if (!sagomati.empty())
        r.Aggiungi(corpo, "Sagomati", sagomati);
    r.Aggiungi(corpo, "Tesa", tesa);
    if (c.O.Bicchiere) {
        const int b = r.Aggiungi(g, "Bicchiere");
        r.Aggiungi(b, "Orizzontale", TestoBarrePlinto(i(RisPlOff::NOrizBic), i(RisPlOff::FiOri), 0, 0));
        r.Aggiungi(b, "Verticale X", TestoBarrePlinto(i(RisPlOff::NVerBicX), i(RisPlOff::FiVerBicch), 0, 0));
        r.Aggiungi(b, "Verticale Y", TestoBarrePlinto(i(RisPlOff::NVerBicY), i(RisPlOff::FiVerBicch), 0, 0));
    }
}

// Bending of the body.
void RisPlFlessione(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    auto i = [&](std::size_t off) { return RisPlCampo<int32_t>(R, off); };
    const uint8_t cod = R[RisPlOff::CodeErrorFlessione];
    const std::string msg = RisPlMsg(cod);
    const bool ls = c.N.Metodo == 0;
    const int g = r.Aggiungi(padre, c.Tipo == 1 ? "Presso-Flessione" : "Flessione", {}, EsitoCodiceGruppo(cod));
    auto tensioni = [&](int riga, double sc, double ss) {
        r.Aggiungi(riga, "σ c [daN/cm²]", RisPlNum(sc));
        r.Aggiungi(riga, "σ s [daN/cm²]", RisPlNum(ss));
        r.Aggiungi(riga, "σ c amm [daN/cm²]", RisPlNum(f(RisPlOff::SigmaAmm_Cls)));
        r.Aggiungi(riga, "σ s amm [daN/cm²]", RisPlNum(f(RisPlOff::SigmaAmm_Fe)));
    };
    if (c.Tipo >= 1 && c.Tipo <= 10) {
        if (c.Tipo == 1)
            r.Aggiungi(g, "Nsd [daN]", RisPlNum(f(RisPlOff::Nsoll)));
        r.Aggiungi(g, "Msd [daNm]", RisPlNum(f(RisPlOff::Momsoll) / 100.0));
        r.Aggiungi(g, "B [cm]", c.Tipo == 1 ? RisPlInt(i(RisPlOff::Base1)) : RisPlNum(i(RisPlOff::Ax_R) + f(RisPlOff::Ay_Rp)));
        r.Aggiungi(g, "H [cm]", c.Tipo == 1 ? RisPlInt(i(RisPlOff::Alt1)) : RisPlInt(i(RisPlOff::Hc)));
        r.Aggiungi(g, "Aft [cmq]", RisPlNum(c.Tipo == 1 ? f(RisPlOff::AfPlinto1) : f(RisPlOff::Aft)));
        r.Aggiungi(g, "Afc [cmq]", RisPlNum(c.Tipo == 1 ? f(RisPlOff::AfPlinto1) : f(RisPlOff::Afc)));
        if (ls) {
            if (c.Tipo == 1)
                r.Aggiungi(g, "Nrd [daN]", RisPlNum(f(RisPlOff::N_Res)));
            r.Aggiungi(g, "Mrd [daNm]", RisPlNum(f(RisPlOff::Mom_res) / 100.0));
        } else {
            tensioni(g, f(RisPlOff::Sigma_ClsX), f(RisPlOff::Sigma_FeX));
        }
        RisPlRigaS(r, g, "S", f(RisPlOff::Coeff_sicSez), cod != 0, msg);
    } else if (c.Diretto()) {
        struct {
            const char* nome;
            std::size_t ms, mr, cs, af, ac, bf, hf, sc, ss;
            std::size_t b12;
        } dir[2] = {{"Direzione X", RisPlOff::MomsollX, RisPlOff::Mom_resX, RisPlOff::Coeff_sicSezX, RisPlOff::Aftx, RisPlOff::Afcx, RisPlOff::BaseFittX,
                     RisPlOff::AltFittX, RisPlOff::Sigma_ClsX, RisPlOff::Sigma_FeX, RisPlOff::Bx_Ra},
                    {"Direzione Y", RisPlOff::MomsollY, RisPlOff::Mom_resY, RisPlOff::Coeff_sicSezY, RisPlOff::Afty, RisPlOff::Afcy, RisPlOff::BaseFittY,
                     RisPlOff::AltFittY, RisPlOff::Sigma_ClsY, RisPlOff::Sigma_FeY, RisPlOff::By}};
        for (const auto& d : dir) {
            const double cs = f(d.cs);
            const bool ko = RisPlKo(cs);
            const int gd = r.Aggiungi(g, d.nome, {}, EsitoCodiceGruppo(ko));
            r.Aggiungi(gd, "Msd [daNm]", RisPlNum(f(d.ms) / 100.0));
            r.Aggiungi(gd, "B [cm]", c.Tipo == 11 ? RisPlNum(f(d.bf)) : RisPlInt(i(d.b12)));
            r.Aggiungi(gd, "H [cm]", c.Tipo == 11 ? RisPlNum(f(d.hf)) : RisPlInt(i(RisPlOff::Hc)));
            r.Aggiungi(gd, "Aft [cmq]", RisPlNum(f(d.af)));
            r.Aggiungi(gd, "Afc [cmq]", RisPlNum(f(d.ac)));
            if (ls)
                r.Aggiungi(gd, "Mrd [daNm]", RisPlNum(f(d.mr) / 100.0));
            else
                tensioni(gd, f(d.sc), f(d.ss));
            RisPlRigaS(r, gd, "S", cs, ko, msg.empty() ? "Verifica a flessione non soddisfatta" : msg);
        }
    }
    RisPlMinimoFigli(r, g);
}

void RisPlTaglio(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    if (c.Tipo < 2 || c.Tipo > 12)
        return;
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    const uint8_t cod = R[RisPlOff::CodeErrorTaglio];
    const std::string msg = RisPlMsg(cod);
    const bool m1 = c.N.Metodo == 1;
    const int g = r.Aggiungi(padre, "Taglio", {}, EsitoCodiceGruppo(cod));
    auto righe = [&](int p, std::size_t vd, std::size_t vrd, std::size_t af, std::size_t cs, bool ko) {
        r.Aggiungi(p, "Vsd [daN]", RisPlNum(std::fabs(f(vd))));
        if (m1) {
            r.Aggiungi(p, "τ max [daN/cm²]", RisPlNum(f(vrd)));
            r.Aggiungi(p, "τ c0 [daN/cm²]", RisPlNum(f(RisPlOff::Tau_Co)));
            r.Aggiungi(p, "τ c1 [daN/cm²]", RisPlNum(f(RisPlOff::Tau_C1)));
        } else {
            r.Aggiungi(p, "Vrd [daN]", RisPlNum(f(vrd)));
        }
        r.Aggiungi(p, "AfTag [cm²]", RisPlNum(f(af)));
        RisPlRigaS(r, p, "S", f(cs), ko, msg.empty() ? "Verifica a taglio non soddisfatta" : msg);
    };
    if (c.Tipo <= 10) {
        righe(g, RisPlOff::Vd, RisPlOff::Tau_Vrd, RisPlOff::AfTag, RisPlOff::CoeffSic_TaglioX, cod != 0);
    } else {
        const bool kx = RisPlKo(f(RisPlOff::CoeffSic_TaglioX)), ky = RisPlKo(f(RisPlOff::CoeffSic_TaglioY));
        righe(r.Aggiungi(g, "Direzione X", {}, EsitoCodiceGruppo(kx)), RisPlOff::Vdx, RisPlOff::TauX_Vrdx, RisPlOff::AfTagX, RisPlOff::CoeffSic_TaglioX,
              kx);
        righe(r.Aggiungi(g, "Direzione Y", {}, EsitoCodiceGruppo(ky)), RisPlOff::Vdy, RisPlOff::TauY_Vrdy, RisPlOff::AfTagY, RisPlOff::CoeffSic_TaglioY,
              ky);
    }
    RisPlMinimoFigli(r, g);
}

void RisPlSlittamento(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    const vantor::TNormativa nn = c.N.Normativa;
    if (!c.Diretto() || !(nn == vantor::TNormativa::Norm0 || nn == vantor::TNormativa::Norm2 || nn == vantor::TNormativa::DM2008 || nn == vantor::TNormativa::DM2018))
        return;
    const uint8_t* bt = R + RisPlOff::SlittBt;
    const uint8_t* lt = R + RisPlOff::SlittLt;
    if (!bt[16] && !lt[16])
        return;
    const int g = r.Aggiungi(padre, "Slittamento", {}, EsitoCodiceGruppo(bt[18] + lt[18]));
    const std::pair<const char*, const uint8_t*> termini[] = {{"Breve termine", bt}, {"Lungo termine", lt}};
    for (const auto& [nome, t] : termini) {
        if (!t[16])
            continue;
        const uint8_t cod = t[18];
        const int s = r.Aggiungi(g, nome, {}, EsitoCodiceGruppo(cod));
        r.Aggiungi(s, "vd [daN]", RisPlNum(RisPlCampo<float>(t, 0)));
        r.Aggiungi(s, "Nsp [daN]", RisPlNum(RisPlCampo<float>(t, 4)));
        r.Aggiungi(s, "Frd [daN]", RisPlNum(RisPlCampo<float>(t, 8)));
        RisPlRigaS(r, s, "S", RisPlCampo<float>(t, 12), cod != 0, RisPlMsg(cod));
    }
    RisPlMinimoFigli(r, g);
}

void RisPlCaricoLimite(TRisultatiElemento& r, int padre, const uint8_t* R, bool danno)
{
    const uint8_t* bt = R + (danno ? RisPlOff::QlimSldBt : RisPlOff::QlimBt);
    const uint8_t* lt = R + (danno ? RisPlOff::QlimSldLt : RisPlOff::QlimLt);
    if (!bt[16] && !lt[16])
        return;
    const int g = r.Aggiungi(padre, "Carico limite", {}, EsitoCodiceGruppo(bt[18] + lt[18]));
    const std::pair<const char*, const uint8_t*> termini[] = {{"Breve termine", bt}, {"Lungo termine", lt}};
    for (const auto& [nome, t] : termini) {
        if (!t[16])
            continue;
        const uint8_t cod = t[18];
        const int s = r.Aggiungi(g, nome, {}, EsitoCodiceGruppo(cod));
        r.Aggiungi(s, "Nsp [daN]", RisPlNum(RisPlCampo<float>(t, 0)));
        r.Aggiungi(s, "Rd lim [daN]", RisPlNum(RisPlCampo<float>(t, 4)));
        r.Aggiungi(s, "Rd amm [daN]", RisPlNum(RisPlCampo<float>(t, 8)));
        // The set of factors and γR of the governing combination, as the
        // check stored them ("-" in the results of earlier versions).
        const uint8_t* dett = t + 19;
        r.Aggiungi(s, "Coefficienti parziali",
                   TestoInsiemeFattoriGeo(dett[TRisPortanzaCompatta::OffInsiemeFattori]));
        const float gR = RisPlCampo<float>(dett, TRisPortanzaCompatta::OffGammaR);
        r.Aggiungi(s, "γR", gR > 0 ? RisPlNum(gR) : std::string("-"));
        // A seismic term on the design pressure typed for the static rows:
        // that pressure and the γR it stood for.
        const float qa = RisPlCampo<float>(dett, TRisPortanzaCompatta::OffPressioneAssegnata);
        const float ga = RisPlCampo<float>(dett, TRisPortanzaCompatta::OffGammaRPressioneAssegnata);
        if (qa > 0 && ga > 0) {
            r.Aggiungi(s, "qd assegnata [daN/cm²]", RisPlNum(qa));
            r.Aggiungi(s, "γR della qd assegnata", RisPlNum(ga));
        }
        // A term the bearing routine stopped keeps that routine's cause.
        const std::string motivo = MotivoPortanzaPlinto(cod);
        RisPlRigaS(r, s, "S", RisPlCampo<float>(t, 12), cod != 0, motivo.empty() ? RisPlMsg(cod) : motivo);
    }
    RisPlMinimoFigli(r, g);
}

// The concrete of a direct footing under its largest ultimate contact
// pressure (a record that keeps its materials: written since the check).
void RisPlSchiacciamento(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    if (!c.Diretto())
        return;
    const uint8_t* blocco = R - RisPlOff::Inizio;  // the block's code bytes
    const TStatiDannoPlinto sd = LeggiStatiDannoPlinto(blocco);
    if (!sd.materiali)
        return;
    const double Ed = std::max(RisPlCampo<float>(R, RisPlOff::KtMax), RisPlCampo<float>(R, RisPlOff::Ktmax_A2));
    const bool ko = blocco[1] == CodiceSchiacciamentoPlinto;
    const int g = r.Aggiungi(padre, "Schiacciamento", {}, EsitoCodiceGruppo(ko));
    r.Aggiungi(g, "Pressione max [daN/cm²]", RisPlNum(Ed));
    r.Aggiungi(g, "Rcd [daN/cm²]", RisPlNum(sd.Fcd));
    // No contact pressure puts no demand on the concrete: no factor (the
    // cap of 100 is a real one).
    RisPlRigaS(r, g, "S", Ed > 0 ? std::min(sd.Fcd / Ed, 100.0) : 1e5, ko,
               ko ? RisPlMsg(CodiceSchiacciamentoPlinto) : std::string());
}

// Service stresses of a cap's tie, per family computed.
void RisPlEsercizioCapo(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    if (c.Tipo < 2 || c.Tipo > 10)
        return;
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    const char* nomi[3] = {"Rara", "Frequente", "Quasi permanente"};
    int g = -1;
    for (std::size_t k = 0; k < 3; ++k) {
        const double M = f(RisPlOff::MomMax_sleR + 4 * k);
        if (!(M > 0))
            continue;
        if (g < 0)
            g = r.Aggiungi(padre, "Sle");
        const uint8_t cod = R[RisPlOff::CodeErrorSleRStatoTens + 2 * k];
        const int s = r.Aggiungi(g, nomi[k], {}, EsitoCodiceGruppo(cod));
        r.Aggiungi(s, "Msd [daNm]", RisPlNum(M / 100.0));
        r.Aggiungi(s, "σ c [daN/cm²]", RisPlNum(f(RisPlOff::SigmaMaxCls_sleR + 4 * k)));
        r.Aggiungi(s, "σ s [daN/cm²]", RisPlNum(f(RisPlOff::SigmaMaxAcciaio_sleR + 4 * k)));
        // The limits the set was checked against; a set with no limit on a
        // material (the frequent one, the steel's quasi-permanent), or a
        // record written before the limits were kept, shows "-".
        const double limC = f(RisPlOff::sigmaLimCls_sleR + 4 * k), limS = f(RisPlOff::sigmaLimAcc_sleR + 4 * k);
        r.Aggiungi(s, "σ c lim [daN/cm²]", limC > 0 ? RisPlNum(limC) : "-");
        r.Aggiungi(s, "σ s lim [daN/cm²]", limS > 0 ? RisPlNum(limS) : "-");
        RisPlRigaS(r, s, "S", f(RisPlOff::CoeffSicStatoTens_sleRX + 4 * k), cod != 0, RisPlMsg(cod));
    }
    if (g >= 0)
        EsitoGruppoDaiFigli(r, g);
}

// Settlements of a footing per service family, when computed.
void RisPlCedimenti(TRisultatiElemento& r, int padre, const uint8_t* R)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    const double tot[3] = {f(RisPlOff::CedPli + 24), f(RisPlOff::CedPli + 28), f(RisPlOff::CedPli + 32)};
    if (tot[0] == 0 && tot[1] == 0 && tot[2] == 0)
        return;
    const char* nomi[3] = {"Rara", "Frequente", "Quasi permanente"};
    const int g = r.Aggiungi(padre, "Cedimenti");
    for (std::size_t k = 0; k < 3; ++k) {
        const int s = r.Aggiungi(g, nomi[k]);
        r.Aggiungi(s, "Winkler [cm]", RisPlNum(f(RisPlOff::CedPli + 4 * k), "%10.3f"));
        r.Aggiungi(s, "Strati [cm]", RisPlNum(f(RisPlOff::CedPli + 12 + 4 * k), "%10.3f"));
        const double accorciamento = f(RisPlOff::CedPli + 36 + 4 * k);
        if (accorciamento != 0)
            r.Aggiungi(s, "Accorciamento palo [cm]", RisPlNum(accorciamento, "%10.3f"));
        r.Aggiungi(s, "Totale [cm]", RisPlNum(tot[k], "%10.3f"));
    }
}

// The damage-limit checks of the cap and the piles and the micropiles,
// which the run keeps beside the ultimate results of the first block.
void RisPlAggiunti(TRisultatiElemento& r, const TRisPlContesto& c)
{
    if (c.N.Esistente || !c.Eseguito(0))
        return;
    const TRisultatiPlintoAggiunti a = LeggiRisultatiPlintoAggiunti(c.Rec.data() + checkdata::plinto::Blocchi[0]);
    const TStatiDannoPlinto sd = LeggiStatiDannoPlinto(c.Rec.data() + checkdata::plinto::Blocchi[0]);
    if (a.sldCapo || a.sldCaricoLimitePali || a.sldCompressionePali || sd.spostamentoSld) {
        const int g = r.Aggiungi(-1, "Sld");
        // The residual settlement of a direct footing (its code, when failed,
        // in the damage-limit soil byte of the block).
        if (sd.spostamentoSld) {
            const uint8_t cod = c.Rec[checkdata::plinto::Blocchi[0] + 9];
            const bool ko = cod == CodiceSpostamentoResiduoPlinto || cod == CodicePressioneSldPlinto;
            RisPlRigaS(r, g, "Terreno - S spostamento residuo", sd.CoeffSicSpostamentoSld, ko,
                       ko ? RisPlMsg(cod) : std::string());
        }
        if (a.sldCapo)
            RisPlRigaS(r, g, "Plinto - S flessione", a.CoeffSicSezSld, a.CodeErrorFlessioneSld != 0,
                       RisPlMsg(a.CodeErrorFlessioneSld));
        // A direct footing keeps its damage-limit shear too.
        if (a.sldCapo && a.CoeffSicTaglioSld > 0)
            RisPlRigaS(r, g, "Plinto - S taglio", a.CoeffSicTaglioSld, a.CodeErrorTaglioSld != 0,
                       RisPlMsg(a.CodeErrorTaglioSld));
        if (a.sldCaricoLimitePali)
            RisPlRigaS(r, g, "Pali - S carico limite", a.CoeffSicCaricoLimiteSld, a.CodeErrorCaricoLimiteSld != 0,
                       RisPlMsg(a.CodeErrorCaricoLimiteSld));
        if (a.sldCompressionePali)
            RisPlRigaS(r, g, "Pali - S compressione", a.CoeffSicCompressioneSld, RisPlKo(a.CoeffSicCompressioneSld),
                       {});
        EsitoGruppoDaiFigli(r, g);
    }
    // The axial force the tie beams of the plinth carry under the seismic
    // action (their check is the beams').
    if (sd.collegamento) {
        const int g = r.Aggiungi(-1, "Collegamenti");
        r.Aggiungi(g, "Sforzo assiale sismico [daN]", RisPlNum(sd.SforzoCollegamento, "%10.0f"));
    }
    if (a.micropali) {
        const int g = r.Aggiungi(-1, "Micropali");
        RisPlRigaS(r, g, "S capacità portante", a.CoeffSicCapacitaMicropali, RisPlKo(a.CoeffSicCapacitaMicropali),
                   {});
        r.Aggiungi(g, "Spessore camicia [mm]", RisPlNum(a.SpessoreCamicia, "%10.1f"));
        EsitoGruppoDaiFigli(r, g);
    }
}

void RisPlCorpo(TRisultatiElemento& r, const TRisPlContesto& c)
{
    if (c.N.Esistente) {
        // Only direct footings reach here under assessment: their soil.
        const char* nomi[3] = {"Slv", "Slc", "Sld Res"};
        for (int k = 0; k < 3; ++k) {
            if (k > 0 && !c.Eseguito(k))
                continue;
            const int g = r.Aggiungi(-1, nomi[k]);
            RisPlSegnalazioni(r, g, c, c.Ris(k));
            RisPlCaricoLimite(r, g, c.Ris(k), false);
            EsitoGruppoDaiFigli(r, g);
            r.Righe[static_cast<std::size_t>(g)].Espansa = k == 0;
        }
        return;
    }
    const uint8_t* R = c.Ris(0);
    const int pl = r.Aggiungi(-1, "Plinto");
    const int sl = r.Aggiungi(pl, c.Base());
    RisPlFlessione(r, sl, c, R);
    RisPlTaglio(r, sl, c, R);
    RisPlSlittamento(r, sl, c, R);
    RisPlCaricoLimite(r, sl, R, false);
    RisPlSchiacciamento(r, sl, c, R);
    EsitoGruppoDaiFigli(r, sl);
    r.Righe[static_cast<std::size_t>(sl)].Espansa = true;
    RisPlEsercizioCapo(r, pl, c, R);
    RisPlCedimenti(r, pl, R);
    EsitoGruppoDaiFigli(r, pl);
    r.Righe[static_cast<std::size_t>(pl)].Espansa = true;
}

void RisPlTrazioneBicchiere(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    const uint8_t cod = R[RisPlOff::CodeErrorRes_B];
    const int g = r.Aggiungi(padre, "Trazione", {}, EsitoCodiceGruppo(cod));
    const bool ta = c.N.Metodo != 0;
    struct {
        const char* ns;
        std::size_t sd;
        const char* na;
        std::size_t af;
        const char* nr;
        std::size_t rd;
        const char* nt;
        std::size_t sg;
    } righe[3] = {{"Fo [daN]", RisPlOff::NsdOrB, "AfSup [cm²]", RisPlOff::AfOri, "Ford [daN]", RisPlOff::NrdOrB, "σ o [daN/cm²]",
                   RisPlOff::SigmaO_FeB},
                  {"Fvx [daN]", RisPlOff::NsdVerXB, "Afverx [cm²]", RisPlOff::AfVerX, "Fvrdx [daN]", RisPlOff::NrdVerXB,
                   "σ vx [daN/cm²]", RisPlOff::SigmaV_FeXB},
                  {"Fvy [daN]", RisPlOff::NsdVerYB, "Afvery [cm²]", RisPlOff::AfVerY, "Fvrdy [daN]", RisPlOff::NrdVerYB,
                   "σ vy [daN/cm²]", RisPlOff::SigmaV_FeYB}};
    for (const auto& x : righe) {
        r.Aggiungi(g, x.ns, RisPlNum(f(x.sd)));
        r.Aggiungi(g, x.na, RisPlNum(f(x.af)));
        if (ta) {
            r.Aggiungi(g, x.nt, RisPlNum(f(x.sg)));
            r.Aggiungi(g, "σ s amm [daN/cm²]", RisPlNum(f(RisPlOff::SigmaAmm_Fe)));
        } else {
            r.Aggiungi(g, x.nr, RisPlNum(f(x.rd)));
        }
    }
    RisPlRigaS(r, g, "S", f(RisPlOff::CoeffSicB), cod != 0, RisPlMsg(cod));
    RisPlMinimoFigli(r, g);
}

const char* RisPlNomeSet(int k, vantor::TNormativa norma)
{
    return k == 0 ? (norma == vantor::TNormativa::Eurocodici ? "Caratteristica" : "Rara") : k == 1 ? "Frequente" : "Quasi permanente";
}

void RisPlEsercizioBicchiere(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    // Codes per set: stress, crack (rare, frequent, quasi-permanent).
    auto codT = [&](int k) { return R[RisPlOff::CodeErrorSleRStatoTens_B + 2 * static_cast<std::size_t>(k)]; };
    auto codF = [&](int k) { return R[RisPlOff::CodeErrorSleRStatoTens_B + 2 * static_cast<std::size_t>(k) + 1]; };
    int somma = 0;
    for (int k = 0; k < 3; ++k)
        somma += c.O.TensioniEse[k] ? codT(k) : 0;
    const int gt = r.Aggiungi(padre, checkdata::DescrizioneStatoTensionale(c.N.Normativa), {},
                              EsitoCodiceGruppo(somma));
    for (int k = 0; k < 3; ++k) {
        if (!c.O.TensioniEse[k])
            continue;
        const std::size_t e = 4 * static_cast<std::size_t>(k + 1);
        const uint8_t cod = codT(k);
        const int s = r.Aggiungi(gt, RisPlNomeSet(k, c.N.Normativa), {}, EsitoCodiceGruppo(cod));
        r.Aggiungi(s, "Fo [daN]", RisPlNum(f(RisPlOff::FHB + e)));
        r.Aggiungi(s, "σ S [daN/cm²]", RisPlNum(f(RisPlOff::SigmasH + e)));
        r.Aggiungi(s, "Fv [daN]", RisPlNum(f(RisPlOff::FVB + e)));
        r.Aggiungi(s, "σ S [daN/cm²]", RisPlNum(f(RisPlOff::SigmasV + e)));
        r.Aggiungi(s, "σ Slim [daN/cm²]", RisPlNum(f(RisPlOff::sigmaLimAcc_sleR + 4 * static_cast<std::size_t>(k))));
        RisPlRigaS(r, s, "S", f(RisPlOff::CoeffSicBTensR + 4 * static_cast<std::size_t>(k)), cod != 0, RisPlMsg(cod));
    }
    RisPlMinimoFigli(r, gt);
    if (!(c.O.Fessurazione[0] || c.O.Fessurazione[1] || c.O.Fessurazione[2]))
        return;
    somma = 0;
    for (int k = 0; k < 3; ++k)
        somma += c.O.Fessurazione[k] ? codF(k) : 0;
    const int gf = r.Aggiungi(padre, "Fessurazione", {}, EsitoCodiceGruppo(somma));
    for (int k = 0; k < 3; ++k) {
        if (!c.O.Fessurazione[k])
            continue;
        const std::size_t e = 4 * static_cast<std::size_t>(k + 1);
        const uint8_t cod = codF(k);
        const int s = r.Aggiungi(gf, RisPlNomeSet(k, c.N.Normativa), {}, EsitoCodiceGruppo(cod));
        r.Aggiungi(s, "Fo [daN]", RisPlNum(f(RisPlOff::FHB + e)));
        r.Aggiungi(s, "Wk Fo [mm]", RisPlNum(f(RisPlOff::WH + e), "%10.3f"));
        r.Aggiungi(s, "Fv [daN]", RisPlNum(f(RisPlOff::FVB + e)));
        r.Aggiungi(s, "Wk Fv [mm]", RisPlNum(f(RisPlOff::WV + e), "%10.3f"));
        r.Aggiungi(s, "Wk max [mm]", RisPlNum(f(RisPlOff::wklim_sleR + 4 * static_cast<std::size_t>(k)), "%10.3f"));
        RisPlRigaS(r, s, "S", f(RisPlOff::CoeffSicBFessR + 4 * static_cast<std::size_t>(k)), cod != 0, RisPlMsg(cod));
    }
    RisPlMinimoFigli(r, gf);
}

void RisPlBicchiere(TRisultatiElemento& r, const TRisPlContesto& c)
{
    if (!c.O.Bicchiere || c.N.Esistente)
        return;
    const int g = r.Aggiungi(-1, "Bicchiere");
    const int b = r.Aggiungi(g, c.Base());
    RisPlTrazioneBicchiere(r, b, c, c.Ris(0));
    EsitoGruppoDaiFigli(r, b);
    if (c.Eseguito(1)) {
        const int s = r.Aggiungi(g, "Slc");
        RisPlTrazioneBicchiere(r, s, c, c.Ris(1));
        EsitoGruppoDaiFigli(r, s);
    }
    if (c.N.Metodo == 0 && (c.O.TensioniEse[0] || c.O.TensioniEse[1] || c.O.TensioniEse[2])) {
        const int s = r.Aggiungi(g, "Sle");
        RisPlEsercizioBicchiere(r, s, c, c.Ris(0));
        EsitoGruppoDaiFigli(r, s);
    }
    EsitoGruppoDaiFigli(r, g);
}

// ---------------------------------------------------------------- piles

namespace RisPaOff = ris_plinto::palo;

void RisPaCaricoLimite(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R, bool danno)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    auto t = [&](std::size_t off) { return RisPlNum(f(off) / 1000.0); };
    if (danno) {
        const uint8_t* q = R + RisPaOff::QlimVertSld;
        if (!q[20])
            return;
        const uint8_t cod = R[RisPaOff::CodeErrorCaricoLimite_SLD];
        const int g = r.Aggiungi(padre, "Carico", {}, EsitoCodiceGruppo(cod));
        const int l = r.Aggiungi(g, "Limite", {}, EsitoCodiceGruppo(cod));
        r.Aggiungi(l, "Qsd [T]", RisPlNum(RisPlCampo<float>(q, 0) / 1000.0));
        r.Aggiungi(l, "Qb [T]", RisPlNum(RisPlCampo<float>(q, 4) / 1000.0));
        r.Aggiungi(l, "Ql [T]", RisPlNum(RisPlCampo<float>(q, 8) / 1000.0));
        r.Aggiungi(l, "Qu [T]", RisPlNum(RisPlCampo<float>(q, 12) / 1000.0));
        RisPlRigaS(r, l, "Sq", RisPlCampo<float>(q, 16), cod != 0, RisPlMsg(cod));
        return;
    }
    const uint8_t cl = R[RisPaOff::CodeErrorCaricoLimite], ct = R[RisPaOff::CodeErrorCaricoUltTrasv];
    const int g = r.Aggiungi(padre, "Carico", {}, EsitoCodiceGruppo(cl + ct));
    const int l = r.Aggiungi(g, "Limite", {}, EsitoCodiceGruppo(cl));
    r.Aggiungi(l, "Qsd [T]", t(RisPaOff::NmaxCalcolo));
    r.Aggiungi(l, "Qb [T]", t(RisPaOff::CapacitaPortanteBase));
    r.Aggiungi(l, "Ql [T]", t(RisPaOff::CapacitaPortanteLaterale));
    r.Aggiungi(l, "Efficienza", RisPlNum(f(RisPaOff::FattEffPalificata)));
    r.Aggiungi(l, "Qu [T]", t(RisPaOff::CaricoLimitePalo));
    // The set of partial factors and the resistance factors of the
    // governing check, "-" in a record that does not keep them.
    namespace F = RisPaOff::fattori;
    const bool fattori = R[F::Versione] >= 1;
    auto gamma = [&](std::size_t off) { return fattori && f(off) > 0 ? RisPlNum(f(off)) : std::string("-"); };
    r.Aggiungi(l, "Coefficienti parziali", TestoInsiemeFattoriGeo(fattori ? R[F::InsiemeVerticale] : 0));
    r.Aggiungi(l, "γR base", gamma(F::GammaRBase));
    r.Aggiungi(l, "γR laterale", gamma(F::GammaRLaterale));
    r.Aggiungi(l, "γR trazione", gamma(F::GammaRTrazione));
    RisPlRigaS(r, l, "Sq", f(RisPaOff::CoeffSicCaricoLimite), cl != 0, RisPlMsg(cl));
    if (c.O.TipoPalo != 2) {
        const int h = r.Aggiungi(g, "Limite trasversale", {}, EsitoCodiceGruppo(ct));
        r.Aggiungi(h, "Hsd [T]", t(RisPaOff::TagliomaxH));
        r.Aggiungi(h, "Hult [T]", t(RisPaOff::Hult));
        r.Aggiungi(h, "Coefficienti parziali", TestoInsiemeFattoriGeo(fattori ? R[F::InsiemeTrasversale] : 0));
        r.Aggiungi(h, "γT", gamma(F::GammaT));
        r.Aggiungi(h, "ξ", R[F::Versione] >= 2 ? gamma(F::XiTrasversale) : std::string("-"));
        RisPlRigaS(r, h, "Sh", f(RisPaOff::CoeffSicHult), ct != 0, RisPlMsg(ct));
    }
    RisPlMinimoFigli(r, g);
}

void RisPaInstabilita(TRisultatiElemento& r, int padre, const uint8_t* R)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    const uint8_t cod = R[RisPaOff::CodeErrorCaricocritico];
    const int g = r.Aggiungi(padre, "Instabilità", {}, EsitoCodiceGruppo(cod));
    r.Aggiungi(g, "Nsd [T]", RisPlNum(f(RisPaOff::NsdCritico) / 1000.0));
    r.Aggiungi(g, "Pk [T]", RisPlNum(f(RisPaOff::PkCaricoCritico) / 1000.0));
    RisPlRigaS(r, g, "S", f(RisPaOff::csCaricoCritico), cod != 0, RisPlMsg(cod));
    RisPlMinimoFigli(r, g);
}

void RisPaCompressione(TRisultatiElemento& r, int padre, const uint8_t* v)
{
    if (!v[16])
        return;
    const bool ko = !v[17];
    const int g = r.Aggiungi(padre, "Resistenza a compressione", {}, EsitoCodiceGruppo(ko));
    r.Aggiungi(g, "Acls [cm²]", RisPlNum(RisPlCampo<float>(v, 0)));
    r.Aggiungi(g, "Ned [daN]", RisPlNum(RisPlCampo<float>(v, 4)));
    r.Aggiungi(g, "Nrd [daN]", RisPlNum(RisPlCampo<float>(v, 8)));
    RisPlRigaS(r, g, "S", RisPlCampo<float>(v, 12), ko,
               v[18] ? RisPlMsg(v[18]) : std::string("Verifica a compressione non soddisfatta"));
    RisPlMinimoFigli(r, g);
}

// Bending with axial force of a concrete pile; `famiglia` 0 ultimate, 4 damage.
void RisPaPressoFlessione(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R, int famiglia)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    const bool sld = famiglia == 4;
    const uint8_t cod = R[sld ? RisPaOff::CodeErrorPressoFlessione_SLD : RisPaOff::CodeErrorPressoFlessione];
    const std::string msg = RisPlMsg(cod);
    const bool ls = sld || c.N.Metodo == 0;
    const int fi = R[RisPaOff::FiArmLong];
    const int g = r.Aggiungi(padre, "Presso-Flessione", {}, EsitoCodiceGruppo(cod));
    const std::size_t k = 4 * static_cast<std::size_t>(famiglia);
    struct {
        const char* nome;
        std::size_t nb, n, mx, my, nrd, mrx, mry, cs, sc, ss;
    } tratti[2] = {{"Superiore", RisPaOff::NumeroFerriLong, RisPaOff::Nsd + k, RisPaOff::MsdX + k, RisPaOff::MsdY + k,
                    sld ? RisPaOff::Nrd_Sld : RisPaOff::Nrd_Slu, sld ? RisPaOff::MrdX_Sld : RisPaOff::MrdX_Slu,
                    sld ? RisPaOff::MrdY_Sld : RisPaOff::MrdY_Slu, sld ? RisPaOff::CoeffSic_Sld : RisPaOff::CoeffSic_Slu, RisPaOff::Sigma_Cls,
                    RisPaOff::Sigma_Fe},
                   {"Inferiore", RisPaOff::NumeroFerriLongINF, RisPaOff::NsdINF + k, RisPaOff::MsdXINF + k, RisPaOff::MsdYINF + k,
                    sld ? RisPaOff::Nrd_SldINF : RisPaOff::Nrd_SluINF, sld ? RisPaOff::MrdX_SldINF : RisPaOff::MrdX_SluINF,
                    sld ? RisPaOff::MrdY_SldINF : RisPaOff::MrdY_SluINF, sld ? RisPaOff::CoeffSic_SldINF : RisPaOff::CoeffSic_SluINF,
                    RisPaOff::Sigma_ClsINF, RisPaOff::Sigma_FeINF}};
    const bool uniforme = c.O.ArmaturaUniformePalo;
    for (int t = 0; t < (uniforme ? 1 : 2); ++t) {
        const auto& x = tratti[t];
        const double cs = f(x.cs);
        int p = g;
        bool ko = cod != 0;
        if (!uniforme) {
            ko = RisPlKo(cs);
            p = r.Aggiungi(g, x.nome, {}, EsitoCodiceGruppo(ko));
        }
        const double asl = RisPlCampo<int32_t>(R, x.nb) * fi * fi * 3.14159265358979323846 / 400.0;
        r.Aggiungi(p, "Asl [cm²]", RisPlNum(asl));
        r.Aggiungi(p, "Nsd [daN]", RisPlNum(f(x.n)));
        r.Aggiungi(p, "MsdX [daNm]", RisPlNum(f(x.mx) / 100.0));
        r.Aggiungi(p, "MsdY [daNm]", RisPlNum(f(x.my) / 100.0));
        if (ls) {
            r.Aggiungi(p, "Nrd [daN]", RisPlNum(f(x.nrd)));
            r.Aggiungi(p, "MrdX [daNm]", RisPlNum(f(x.mrx) / 100.0));
            r.Aggiungi(p, "MrdY [daNm]", RisPlNum(f(x.mry) / 100.0));
        } else {
            const uint8_t* P = c.Ris(0);
            r.Aggiungi(p, "σ c [daN/cm²]", RisPlNum(f(x.sc)));
            r.Aggiungi(p, "σ s [daN/cm²]", RisPlNum(f(x.ss)));
            r.Aggiungi(p, "σ c amm [daN/cm²]", RisPlNum(RisPlCampo<float>(P, RisPlOff::SigmaAmm_Cls)));
            r.Aggiungi(p, "σ s amm [daN/cm²]", RisPlNum(RisPlCampo<float>(P, RisPlOff::SigmaAmm_Fe)));
        }
        RisPlRigaS(r, p, "S", cs, ko, msg.empty() ? "Verifica a presso-flessione non soddisfatta" : msg);
    }
    RisPlMinimoFigli(r, g);
}

// Shear of a concrete pile, section by section.
// The sections along the pile: from the head (depth 0) down while the
// depths grow. The count byte of the pile record shares its place with the
// block's first outcome code, so it cannot be trusted.
int NumeroSezioniPaloRecord(const uint8_t* R)
{
    const float z0 = RisPlCampo<float>(R, RisPaOff::SezioniZ);
    if (z0 != 0)
        return 0;
    int n = 1;
    for (float prima = z0; n < 200; ++n) {
        const float z = RisPlCampo<float>(R, RisPaOff::SezioniZ + 4 * static_cast<std::size_t>(n));
        if (!(z > prima))
            break;
        prima = z;
    }
    return n == 1 ? 0 : n;
}

void RisPaTaglio(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R, bool sld)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    const uint8_t cod = R[sld ? RisPaOff::CodeErrorTaglio_SLD : RisPaOff::CodeErrorTaglio];
    const int g = r.Aggiungi(padre, "Taglio", {}, EsitoCodiceGruppo(cod));
    const int n = NumeroSezioniPaloRecord(R);
    const bool m1 = c.N.Metodo == 1;
    for (int k = 0; k < n; ++k) {
        const std::size_t e = 4 * static_cast<std::size_t>(k);
        const double z = f(RisPaOff::SezioniZ + e);
        // Cut to two decimals; a factor stored as a single (3.6 held as
        // 3.5999999) keeps its printed value.
        const double grezzo = f((sld ? RisPaOff::CsTaglio_Sld : RisPaOff::CsTaglio) + e) * 100.0;
        const double cs = std::trunc(grezzo + (grezzo >= 0 ? 1e-4 : -1e-4)) / 100.0;
        const bool ko = RisPlKo(cs) || (!sld && cod != 0);
        char titolo[48];
        std::snprintf(titolo, sizeof titolo, "Sez %.2f cm", z);
        const int s = r.Aggiungi(g, titolo, {}, EsitoCodiceGruppo(ko));
        r.Aggiungi(s, "VsdX [daN]", RisPlNum(f((sld ? RisPaOff::VsdX_Sld : RisPaOff::VsdX) + e)));
        r.Aggiungi(s, "VsdY [daN]", RisPlNum(f((sld ? RisPaOff::VsdY_Sld : RisPaOff::VsdY) + e)));
        const double tau = f((sld ? RisPaOff::Tau_Vrd_Sld : RisPaOff::Tau_Vrd) + e);
        if (m1) {
            const uint8_t* P = c.Ris(0);
            r.Aggiungi(s, "Tau [daN/cm²]", RisPlNum(tau));
            r.Aggiungi(s, "τ c0 [daN/cm²]", RisPlNum(RisPlCampo<float>(P, RisPlOff::Tau_Co)));
            r.Aggiungi(s, "τ c1 [daN/cm²]", RisPlNum(RisPlCampo<float>(P, RisPlOff::Tau_C1)));
        } else {
            r.Aggiungi(s, "Vrd [daN]", RisPlNum(tau));
        }
        r.Aggiungi(s, "Ø [mm]", std::to_string(R[RisPaOff::FiStaffe]));
        r.Aggiungi(s, "P [cm]", RisPlNum(f(RisPaOff::LunghZonaCritica) >= z ? f(RisPaOff::PassoAsCerchZonaCritica)
                                                                       : f(RisPaOff::PassoAsCerch)));
        RisPlRigaS(r, s, "S", cs, ko, sld ? std::string() : RisPlMsg(cod));
    }
    RisPlMinimoFigli(r, g);
}

// Service stresses of a concrete pile for the sets asked.
// A service set of the pile is shown when asked, or when the run wrote it.
bool EsercizioPaloNelRecord(const TRisPlContesto& c, const uint8_t* R, int k)
{
    return c.O.TensioniEse[k] || RisPlCampo<float>(R, RisPaOff::CoeffSicTens_SleR + 4 * static_cast<std::size_t>(k)) != 0;
}

void RisPaEsercizio(TRisultatiElemento& r, int padre, const TRisPlContesto& c, const uint8_t* R)
{
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    int falliti = 0;
    for (int k = 0; k < 3; ++k)
        if (EsercizioPaloNelRecord(c, R, k) && R[RisPaOff::CodeErrorSleRStatoTens + 2 * static_cast<std::size_t>(k)])
            ++falliti;
    const bool ko = falliti != 0;
    const int g = r.Aggiungi(padre, checkdata::DescrizioneStatoTensionale(c.N.Normativa), {},
                             EsitoCodiceGruppo(ko));
    const uint8_t* P = c.Ris(0);
    for (int k = 0; k < 3; ++k) {
        if (!EsercizioPaloNelRecord(c, R, k))
            continue;
        const std::size_t q = 4 * static_cast<std::size_t>(k + 1), s12 = 12 * static_cast<std::size_t>(k),
                          s4 = 4 * static_cast<std::size_t>(k);
        const uint8_t cod = R[RisPaOff::CodeErrorSleRStatoTens + 2 * static_cast<std::size_t>(k)];
        const int set = r.Aggiungi(g, RisPlNomeSet(k, c.N.Normativa), {}, EsitoCodiceGruppo(ko));
        struct {
            const char* nome;
            std::size_t n, mx, my, sc, ss, cs;
        } tratti[2] = {{"Superiore", RisPaOff::Nsd + q, RisPaOff::MsdX + q, RisPaOff::MsdY + q, RisPaOff::SigmaCls_SleR + s12,
                        RisPaOff::SigmaFe_SleR + s12, RisPaOff::CoeffSicTens_SleR + s4},
                       {"Inferiore", RisPaOff::NsdINF + q, RisPaOff::MsdXINF + q, RisPaOff::MsdYINF + q, RisPaOff::SigmaCls_SleRINF + s12,
                        RisPaOff::SigmaFe_SleRINF + s12, RisPaOff::CoeffSicTens_SleRINF + s4}};
        const bool uniforme = c.O.ArmaturaUniformePalo;
        for (int t = 0; t < (uniforme ? 1 : 2); ++t) {
            const auto& x = tratti[t];
            const int p = uniforme ? set : r.Aggiungi(set, x.nome, {}, EsitoCodiceGruppo(ko));
            r.Aggiungi(p, "Nsd [daN]", RisPlNum(f(x.n)));
            r.Aggiungi(p, "MsdX [daNm]", RisPlNum(f(x.mx) / 100.0));
            r.Aggiungi(p, "MsdY [daNm]", RisPlNum(f(x.my) / 100.0));
            r.Aggiungi(p, "σ c [daN/cm²]", RisPlNum(f(x.sc)));
            r.Aggiungi(p, "σ s [daN/cm²]", RisPlNum(f(x.ss)));
            r.Aggiungi(p, "σ c lim [daN/cm²]", RisPlNum(RisPlCampo<float>(P, RisPlOff::sigmaLimCls_sleR + s4)));
            r.Aggiungi(p, "σ s lim [daN/cm²]", RisPlNum(RisPlCampo<float>(P, RisPlOff::sigmaLimAcc_sleR + s4)));
            RisPlRigaS(r, p, "S", f(x.cs), ko, RisPlMsg(cod));
        }
    }
    RisPlMinimoFigli(r, g);
}

void RisPlPali(TRisultatiElemento& r, const TRisPlContesto& c)
{
    const uint8_t* R = c.Ris(0);
    if (!R[RisPlOff::VerificaPali])
        return;
    if (c.N.Esistente) {
        const int g = r.Aggiungi(-1, c.NuovaNorma() ? "Slv" : "Ds");
        RisPaCaricoLimite(r, g, c, R, false);
        EsitoGruppoDaiFigli(r, g);
        r.Righe[static_cast<std::size_t>(g)].Espansa = true;
        if (c.Eseguito(1)) {
            const int s = r.Aggiungi(-1, "Slc");
            RisPaCaricoLimite(r, s, c, c.Ris(1), false);
            EsitoGruppoDaiFigli(r, s);
        }
        return;
    }
    const int tp = c.O.TipoPalo;
    // Bending, shear and service stresses of a micropile are not in its
    // record here: only its capacity, buckling and compression are shown.
    const bool ca = tp == 0;
    const int pali = r.Aggiungi(-1, "Pali");
    // The run designs the shaft of concrete piles: its record holds the bars.
    const bool sezione = c.O.SezionePalo || (ca && RisPlCampo<int32_t>(R, RisPaOff::NumeroFerriLong) > 0);
    if (tp != 2 && sezione) {
        const int a = r.Aggiungi(pali, "Armatura");
        const int fi = R[RisPaOff::FiArmLong];
        if (c.O.ArmaturaUniformePalo) {
            r.Aggiungi(a, "Long.", std::to_string(RisPlCampo<int32_t>(R, RisPaOff::NumeroFerriLong)) + "Ø" +
                                       std::to_string(fi));
        } else {
            r.Aggiungi(a, "Long. Sup", std::to_string(RisPlCampo<int32_t>(R, RisPaOff::NumeroFerriLong)) + "Ø" +
                                           std::to_string(fi));
            r.Aggiungi(a, "Long. Inf", std::to_string(RisPlCampo<int32_t>(R, RisPaOff::NumeroFerriLongINF)) + "Ø" +
                                           std::to_string(fi));
        }
    }
    const int base = r.Aggiungi(pali, c.Base());
    RisPaCaricoLimite(r, base, c, R, false);
    if (tp != 2) {
        if (sezione)
            RisPaInstabilita(r, base, R);
        if (ca && sezione) {
            RisPaPressoFlessione(r, base, c, R, 0);
            RisPaTaglio(r, base, c, R, false);
        }
        RisPaCompressione(r, base, R + RisPaOff::VerNsd);
    }
    EsitoGruppoDaiFigli(r, base);
    // Resin piles: their damage-limit capacity alone, when the run made it.
    if (c.NuovaNorma()) {
        int g = -1;
        if (tp != 2 && c.O.SldResistenza) {
            g = r.Aggiungi(pali, c.N.Normativa == vantor::TNormativa::DM2018 ? "Sld Res" : "Sld");
            RisPaCaricoLimite(r, g, c, R, true);
            // The damage-state section checks only where the record holds them.
            if (ca && sezione && RisPlCampo<float>(R, RisPaOff::CoeffSic_Sld) != 0) {
                RisPaPressoFlessione(r, g, c, R, 4);
                RisPaTaglio(r, g, c, R, true);
            }
            RisPaCompressione(r, g, R + RisPaOff::VerNsdSld);
        } else if (R[RisPaOff::QlimVertSld + 20]) {
            g = r.Aggiungi(pali, "Sld");
            RisPaCaricoLimite(r, g, c, R, true);
        }
        if (g >= 0)
            EsitoGruppoDaiFigli(r, g);
    }
    if (ca && sezione && c.N.Metodo == 0 &&
        (EsercizioPaloNelRecord(c, R, 0) || EsercizioPaloNelRecord(c, R, 1) || EsercizioPaloNelRecord(c, R, 2))) {
        const int g = r.Aggiungi(pali, "Sle");
        RisPaEsercizio(r, g, c, R);
        EsitoGruppoDaiFigli(r, g);
    }
    EsitoGruppoDaiFigli(r, pali);
    r.Righe[static_cast<std::size_t>(pali)].Espansa = c.Tipo == 13;
}

} // namespace

std::string TestoBarrePlinto(int num1, int diam1, int num2, int diam2)
{
    if (num1 <= 0)
        return {};
    std::string t = std::to_string(num1) + "Ø" + std::to_string(diam1);
    if (num2 > 0)
        t += " + " + std::to_string(num2) + "Ø" + std::to_string(diam2);
    return t;
}

TPlintoRisultati LeggiPlintoRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello)
{
    ControllaFamigliaRisultati(base, checkdata::TFamigliaRecord::Plinti, modello);
    const std::string fam = "dei plinti";
    TPlintoRisultati p;
    p.Record = RecordFissoRisultati(std::filesystem::path(base.string() + ".Plinti"), checkdata::plinto::Dimensione,
                                    indice, fam);
    const uint8_t esito = p.Record[checkdata::plinto::Esito];
    if (esito > checkdata::EV_KO || p.Record[0] > 1)
        throw vantor::EMovra(MessaggioRisultatoDanneggiato(indice, fam));
    return p;
}

TOpzioniPlintoRisultati OpzioniPlintoModello(const nubrel::TInputMovra& m, const std::vector<uint8_t>& rec)
{
    TOpzioniPlintoRisultati o;
    if (rec.size() >= 15) {
        int32_t n;
        std::memcpy(&n, rec.data() + 11, 4);
        if (n >= 1 && n <= m.EditorTipologiePlinti.numTipi()) {
            const auto& t = m.EditorTipologiePlinti.getTipo(n);
            o.NomeTipologia = t.Nome;
            o.Bicchiere = t.Bicchiere;
            // The pile kind of a type on piles: micropiles, and resin piles
            // whose capacity is their whole check.
            if (t.Tipo == 1)
                o.TipoPalo = t.CategoriaPalo == vantor2::TTipologiaPlinti::PaloResina ? 2
                             : t.CategoriaPalo == vantor2::TTipologiaPlinti::Micropalo ? 1
                                                                                       : 0;
        }
    }
    if (rec.size() >= 6 && rec[0] == 0) {
        int32_t filo;
        std::memcpy(&filo, rec.data() + 2, 4);
        const int piano = rec[1];
        const auto& nodi = m.GestioneNodi;
        try {
            if (filo >= 1 && filo <= nodi.numElementi(piano))
                o.Incastro = (nodi.getNodo(piano, filo).Vincoli & 63) == 63;
        } catch (const std::exception&) {
            // A node the model no longer has: shown as resting on its springs.
        }
    }
    // A pile whose check designed a lower stretch of its own bars shows its
    // two stretches; older records, and uniform bars, one.
    const std::size_t b = checkdata::plinto::Blocchi[0] + RisPlOff::Inizio;
    if (rec.size() >= b + RisPaOff::PassoArmCerchINF + 4) {
        int32_t lInf;
        std::memcpy(&lInf, rec.data() + b + RisPaOff::LunghPaloINF, 4);
        o.ArmaturaUniformePalo = rec[b + RisPaOff::Arm_Long_Pali_Unif] != 0 || lInf <= 0;
    }
    o.SldResistenza = static_cast<bool>(checkdata::PreferenzeVerifiche().Sld.EseguiResistenza);
    return o;
}

TRisultatiElemento RisultatiPlinto(const TPlintoRisultati& p, const TNormaRisultati& n,
                                   const TOpzioniPlintoRisultati& o)
{
    const auto& rec = p.Record;
    if (rec.size() != checkdata::plinto::Dimensione)
        throw vantor::EMovra("Record del plinto di dimensione errata");
    TRisultatiElemento r;
    r.Titolo = "Plinto";
    const uint8_t origine = rec[0];
    const int32_t filo = RisPlCampo<int32_t>(rec.data(), 2);
    const int32_t numTipo = RisPlCampo<int32_t>(rec.data(), 11);
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    r.Aggiungi(dati, origine == 0 ? "Filo " : "Palo ", std::to_string(filo));
    r.Aggiungi(dati, "TIPO", std::to_string(numTipo) + " - " + o.NomeTipologia);
    r.Aggiungi(dati, "Vincolo", o.Incastro ? "Incastro" : "Cedevole");
    if (origine == 0) {
        r.Aggiungi(dati, "Trave collegamento dir. X", rec[75] ? "Presente" : "Assente");
        r.Aggiungi(dati, "Trave collegamento dir. Y", rec[76] ? "Presente" : "Assente");
    }
    const uint8_t esito = rec[checkdata::plinto::Esito];
    if (esito == checkdata::EV_None) {
        r.Aggiungi(-1, "Verifiche non effettuate");
        return r;
    }
    TRisPlContesto c{rec, n, o};
    const uint8_t* R = c.Ris(0);
    c.Tipo = RisPlCampo<int32_t>(R, RisPlOff::Tipo);
    if (!c.Eseguito(0) || c.Tipo < 1 || c.Tipo > 13) {
        // Checked by a run that kept only its outcome codes.
        const bool ok = esito != checkdata::EV_KO;
        std::string msg;
        if (c.Eseguito(0))
            for (std::size_t k = 1; k <= 6 && msg.empty(); ++k)
                msg = RisPlMsg(rec[checkdata::plinto::Blocchi[0] + k]);
        r.Aggiungi(-1, "Esito", ok ? "Verificato" : "Non verificato", ok ? 0 : 1,
                   (ok ? std::string() : msg + "\n") +
                       "Dettaglio delle verifiche non disponibile: risultati scritti da una versione precedente, "
                       "eseguire di nuovo le verifiche.");
        return r;
    }
    auto f = [&](std::size_t off) { return static_cast<double>(RisPlCampo<float>(R, off)); };
    if (c.Diretto()) {
        r.Aggiungi(dati, "Pressione Terreno Slv [daN/cm²]", RisPlNum(std::max(f(RisPlOff::KtMax), f(RisPlOff::Ktmax_A2)), "%10.2f "));
        const char* nomi[3] = {"Pressione Terreno SleR [daN/cm²]", "Pressione Terreno SleF [daN/cm²]",
                               "Pressione Terreno SleQP [daN/cm²]"};
        const std::size_t off[3] = {RisPlOff::KtMax_SleR, RisPlOff::KtMax_SleF, RisPlOff::KtMax_SleQp};
        for (int k = 0; k < 3; ++k)
            if (o.TensioniEse[k] || o.Fessurazione[k])
                r.Aggiungi(dati, nomi[k], RisPlNum(f(off[k]), "%10.2f "));
    }
    if (n.Esistente) {
        checkdata::TPGALamda slv, slc;
        std::memcpy(slv.VetPga, rec.data() + checkdata::plinto::PGALamda[0], sizeof slv.VetPga);
        std::memcpy(slc.VetPga, rec.data() + checkdata::plinto::PGALamda[1], sizeof slc.VetPga);
        if (c.NuovaNorma()) {
            r.Aggiungi(dati, "PGA Slv", slv.AsString());
            if (c.Eseguito(1))
                r.Aggiungi(dati, "PGA Slc", slc.AsString());
        } else {
            r.Aggiungi(dati, "PGA ds", slv.AsString());
        }
    }
    const bool corpo = (c.Tipo <= 10 && !n.Esistente) || c.Diretto();
    if (corpo && !n.Esistente)
        RisPlArmatura(r, c);
    RisPlSegnalazioni(r, -1, c, R);
    if (corpo) {
        RisPlCorpo(r, c);
        RisPlBicchiere(r, c);
    }
    RisPlPali(r, c);
    RisPlAggiunti(r, c);
    // A failed plinth says so even when no row above carries its reason.
    bool ko = false;
    for (const auto& riga : r.Righe)
        ko = ko || riga.Esito == EsitoRigaFallita;
    if (esito == checkdata::EV_KO && !ko)
        r.Aggiungi(-1, "Esito", "Non verificato", 1, "Il plinto non ha superato la verifica.");
    return r;
}

namespace {

// The pile values of the seismic report block: those of the axial
// capacity, the lateral capacity's unit resistance and the subgrade
// modulus of the shaft; a unit base resistance above 10 000 kPa is given
// as 10 000, and one of nothing as 1 (the regional format takes no zero).
void ScriviEsportazionePaloPlinto(uint8_t* R, const TRisPaliPlinto& p)
{
    TEsportazionePalo e = p.verticale.esp;
    e.SisQTRPalo = static_cast<float>(p.trasversale.SisQTRPalo);
    e.SisKwHPalo = static_cast<float>(p.sezione.Kh);
    if (e.SisQBPalo > 10000)
        e.SisQBPalo = 10000;
    if (std::fabs(e.SisQBPalo) < 0.005f)
        e.SisQBPalo = 1;
    const int32_t interi[3] = {e.SisTPPalo, e.SisTSPalo, e.SisNSPalo};
    const float reali[9] = {e.SisCUBPalo,     e.SisCUSPalo,     e.SisQBPalo,  e.SisQSCPalo, e.SisQSTPalo,
                            e.SisCSI_MIDPalo, e.SisCSI_MINPalo, e.SisQTRPalo, e.SisKwHPalo};
    for (std::size_t k = 0; k < 3; ++k)
        RisPlScrivi<int32_t>(R, ris_plinto::EsportazionePaloInteri + 4 * k, interi[k]);
    for (std::size_t k = 0; k < 9; ++k)
        RisPlScrivi<float>(R, ris_plinto::EsportazionePaloReali + 4 * k, reali[k]);
}

// The shaft of the most stressed pile: sections, shear per section, bars,
// spiral, the governing bending section and buckling.
void ScriviSezionePaloPlinto(uint8_t* R, const TDatiCalcoloPlinto& d, const TRisPaliPlinto& p)
{
    namespace P = ris_plinto::palo;
    const auto& x = p.sezione;
    auto fl = [&](std::size_t off, double v) { RisPlScrivi<float>(R, off, static_cast<float>(v)); };
    R[P::CodeErrorPressoFlessione] = p.CodeErrorPressoFlessione;
    R[P::CodeErrorTaglio] = p.CodeErrorTaglio;
    R[P::CodeErrorCaricocritico] = p.CodeErrorCaricocritico;
    if (!x.eseguita)
        return;
    const auto& g = x.progetto;
    const auto& dp = d.pali;
    const std::size_t n = std::min<std::size_t>(g.sezioni.size(), 200);
    // The first 36 bytes of the pile record hold the run's outcome codes of
    // the block (count of sections and length are left out: the readers
    // count the sections from their depths; the kind and the subgrade
    // modulus have bytes of their own, palo::terreno).
    fl(P::Lambda, x.lambda);
    fl(P::Lcritica, x.Lc);
    R[P::PaloFlessibile] = x.Lc > 0 && x.flessibile ? 1 : 0;
    R[P::FiStaffe] = static_cast<uint8_t>(std::clamp(dp.FiStaffe, 0, 255));
    R[P::DistMinStaffe] = static_cast<uint8_t>(std::clamp(static_cast<int>(dp.DistMinStaffe), 0, 255));
    R[P::DistMaxStaffe] = static_cast<uint8_t>(std::clamp(static_cast<int>(dp.DistMaxStaffe), 0, 255));
    fl(P::NsdCritico, x.NsdCritico);
    fl(P::PkCaricoCritico, x.Pk);
    fl(P::csCaricoCritico, x.csCritico);
    for (std::size_t k = 0; k < n; ++k) {
        const auto& s = g.sezioni[k];
        const std::size_t e = 4 * k;
        fl(P::SezioniZ + e, s.z);
        fl(P::Tau_Vrd + e, s.VRd);
        fl(P::VsdX + e, x.Vx[k]);
        fl(P::VsdY + e, x.Vy[k]);
        fl(P::CsTaglio + e, s.csTaglio);
        fl(P::VettCotanTeta + e, s.cotTeta);
    }
    RisPlScrivi<int32_t>(R, P::NumeroFerriLong, g.nBarre);
    R[P::FiArmLong] = static_cast<uint8_t>(std::clamp(g.fi, 0, 255));
    fl(P::ArmaturaTesa, 0.8 * g.As);
    fl(P::LunghZonaCritica, g.lunghZonaCritica);
    fl(P::PassoAsCerchZonaCritica, g.passoZonaCritica);
    fl(P::PassoAsCerch, g.passo);
    fl(P::cop, dp.cop);
    // One reinforcement along the whole pile when the preferences ask for it;
    // otherwise a lower stretch of its own bars may follow (its length 0
    // when the check left none).
    R[P::Arm_Long_Pali_Unif] = dp.armaturaUniforme ? 1 : 0;
    if (g.governante >= 0) {
        const auto& s = g.sezioni[static_cast<std::size_t>(g.governante)];
        fl(P::Sez_SLU_TA, s.z);
        fl(P::Nsd, s.N);
        fl(P::MsdX, s.Mx);
        fl(P::MsdY, s.My);
        fl(P::Nrd_Slu, s.NRd);
        fl(P::MrdX_Slu, s.MRdx);
        fl(P::MrdY_Slu, s.MRdy);
        fl(P::CoeffSic_Slu, std::min(s.cs, 1.0e4));
    }
    // Service stresses of the governing section of each set.
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& e = g.esercizio[k];
        R[P::CodeErrorSleRStatoTens + 2 * k] = g.CodeErrorSle[k];
        if (!e.eseguita)
            continue;
        fl(P::Nsd + 4 * (k + 1), e.N);
        fl(P::MsdX + 4 * (k + 1), e.Mx);
        fl(P::MsdY + 4 * (k + 1), e.My);
        fl(P::SigmaCls_SleR + 12 * k, e.sigmaC);
        fl(P::SigmaFe_SleR + 12 * k, e.sigmaS);
        fl(P::CoeffSicTens_SleR + 4 * k, e.cs);
        fl(P::SezSLER + 4 * k, e.z);
    }
}

// What the plinth sheet and the report read of the body besides the
// check's own fields: the cover and the column the check took, the hoops
// of the body (the plinth preferences' spacing and diameter), the plan
// rotation.
void ScriviCorpoDisegnoPlinto(uint8_t* R, const TDatiCalcoloPlinto& d)
{
    namespace D = ris_plinto::disegno;
    const uint8_t* pp = checkdata::PreferenzeVerifiche().Plinti.b;
    RisPlScrivi<float>(R, D::Cop, static_cast<float>(d.cop));
    RisPlScrivi<float>(R, D::DimPilX, static_cast<float>(d.pilastroX));
    RisPlScrivi<float>(R, D::DimPilY, static_cast<float>(d.pilastroY));
    RisPlScrivi<float>(R, D::DistStaffe, static_cast<float>(pp[prefs::plinti::DistStaffe]));
    RisPlScrivi<int32_t>(R, D::DiamStaffe, static_cast<int32_t>(pp[prefs::plinti::DiamStaffe]));
    RisPlScrivi<int32_t>(R, D::Ang, static_cast<int32_t>(d.geometria.ang));
}

} // namespace

void ScriviRisultatiPlintoSuPali(uint8_t* blocco, const TCalcoloPlintoRun& run)
{
    uint8_t* R = blocco + RisPlOff::Inizio;
    const auto& d = run.Dati;
    const auto& ris = run.Ris;
    const auto& p = ris.pali;
    auto fl = [&](std::size_t off, double v) { RisPlScrivi<float>(R, off, static_cast<float>(v)); };
    auto in = [&](std::size_t off, double v) { RisPlScrivi<int32_t>(R, off, static_cast<int32_t>(std::lround(v))); };
    R[RisPlOff::CodeErrorSlu] = ris.CodeErrorSlu;
    R[RisPlOff::CodeErrorFlessione] = ris.CodeErrorFlessione;
    R[RisPlOff::CodeErrorTaglio] = ris.CodeErrorTaglio;
    in(RisPlOff::Tipo, d.geometria.tipo);
    in(RisPlOff::Ax_R, d.geometria.R);
    fl(RisPlOff::Ay_Rp, d.geometria.Rp);
    in(RisPlOff::Bx_Ra, d.geometria.Ra);
    in(RisPlOff::Hc, d.geometria.Hc);
    ScriviCorpoDisegnoPlinto(R, d);
    {
        namespace D = ris_plinto::disegno;
        // The piles the check placed, for the sheet to draw them there.
        const auto& pali = ris.geometria.pali;
        const int np = std::clamp(ris.geometria.numPali, 0, static_cast<int>(D::MaxPali));
        R[D::NumPali] = static_cast<uint8_t>(pali.size() > static_cast<std::size_t>(np) ? np : 0);
        for (int k = 0; k < R[D::NumPali]; ++k) {
            fl(D::Pali + 8 * static_cast<std::size_t>(k), pali[static_cast<std::size_t>(k) + 1].x);
            fl(D::Pali + 8 * static_cast<std::size_t>(k) + 4, pali[static_cast<std::size_t>(k) + 1].y);
        }
    }
    R[RisPlOff::VerificaPali] = 1;
    namespace P = ris_plinto::palo;
    // A cap without balance has no pile results: its capacity "not
    // performed", which is not passed either.
    R[P::CodeErrorSlu] = p.CodeErrorSlu;
    R[P::CodeErrorCaricoLimite] = p.eseguita ? p.CodeErrorCaricoLimite : 103;
    R[P::CodeErrorCaricoUltTrasv] = p.CodeErrorCaricoUltTrasv;
    // The pile family: 1 bored or driven, 2 micropile, 4 injected resin.
    R[P::TipologiaPali] = d.pali.resina ? 4 : d.pali.micropali ? 2 : 1;
    R[ris_plinto::AzioniLungoPalo] = 0;
    // The installation kind and the subgrade modulus, which the report's
    // pile tables print from here (0 Kh: no modulus, the shaft unchecked).
    {
        namespace T = P::terreno;
        R[T::Versione] = T::VersioneCorrente;
        R[T::TipologiaPalo] = d.pali.palo.TipologiaPalo == 1 ? 1 : 0;
        R[T::Kwinklervariabile] = d.pali.Kh > 0 ? 0 : 1;
        fl(T::Kwinkler, p.eseguita ? p.sezione.Kh : 0.0);
    }
    if (!p.eseguita)
        return;
    {
        // The partial factors of the soil checks (the sets 0 where the
        // check keeps none).
        namespace F = P::fattori;
        R[F::Versione] = F::VersioneCorrente;
        R[F::InsiemeVerticale] = p.InsiemeVerticale;
        fl(F::GammaRBase, p.GammaRBase);
        fl(F::GammaRLaterale, p.GammaRLaterale);
        fl(F::GammaRTrazione, p.GammaRTrazione);
        R[F::InsiemeTrasversale] = p.InsiemeTrasversale;
        fl(F::GammaT, p.GammaT);
        fl(F::XiTrasversale, p.XiTrasversale);
    }
    const auto& q = p.verticale.lungo;
    fl(P::NmaxCalcolo, q.NmaxCalcolo);
    fl(P::CapacitaPortanteBase, q.CapacitaPortanteBase);
    fl(P::CapacitaPortanteLaterale, q.CapacitaPortanteLaterale);
    fl(P::CaricoLimitePalo, q.CaricoLimitePalo);
    fl(P::CoeffSicCaricoLimite, q.CoeffSicCaricoLimite);
    fl(P::FattEffPalificata, 1.0);
    fl(P::Hult, p.trasversale.Hult);
    fl(P::TagliomaxH, p.trasversale.TagliomaxH);
    fl(P::CoeffSicHult, p.trasversale.CoeffSicHult);
    const auto& v = p.VerNsd;
    fl(P::VerNsd, v.AreaCls);
    fl(P::VerNsd + 4, v.Nsd);
    fl(P::VerNsd + 8, v.Nrd);
    fl(P::VerNsd + 12, v.CoeffSic);
    R[P::VerNsd + 16] = v.eseguita;
    R[P::VerNsd + 17] = v.esito;
    R[P::VerNsd + 18] = p.CodeErrorCaricoAssiale;
    ScriviSezionePaloPlinto(R, d, p);
    R[P::ConsideroAzCinematich] = p.cinematiche.eseguita || p.cinematicheSld.eseguita ? 1 : 0;
    ScriviEsportazionePaloPlinto(R, p);
    if (p.sezione.eseguita) {
        ScriviAzioniLungoPalo(blocco, p.sezione);
    } else if (d.pali.micropali && !p.sezione.z.empty()) {
        // A micropile keeps the depths of its sections and the actions
        // along it (its tube's checks have their own block).
        const std::size_t n = std::min<std::size_t>(p.sezione.z.size(), P::SezioniLungoPalo);
        for (std::size_t k = 0; k < n; ++k)
            fl(P::SezioniZ + 4 * k, p.sezione.z[k]);
        ScriviAzioniLungoPalo(blocco, p.sezione);
    }
    // Settlements of the pile: spring term, layered, total, shortening.
    if (p.Verifcedim)
        for (std::size_t k = 0; k < 3; ++k) {
            fl(RisPlOff::CedPli + 4 * k, p.CedPalo.Winkler[k]);
            fl(RisPlOff::CedPli + 12 + 4 * k, p.CedPalo.Strati[k]);
            fl(RisPlOff::CedPli + 24 + 4 * k, p.CedPalo.Totale[k]);
            fl(RisPlOff::CedPli + 36 + 4 * k, p.CedPalo.Accorciamento[k]);
        }
    // The service stress limits of the cap and of the pile (NTC 2018
    // §4.1.2.2.5), for the sets checked.
    const double limC[3] = {0.60 * d.taglio.fck, 0, 0.45 * d.taglio.fck}, limS[3] = {0.8 * d.fyk, 0, 0};
    for (std::size_t k = 0; k < 3; ++k)
        if (d.tensioniSle[k]) {
            fl(RisPlOff::sigmaLimCls_sleR + 4 * k, limC[k]);
            fl(RisPlOff::sigmaLimAcc_sleR + 4 * k, limS[k]);
        }
    // A cap on one pile: its column section.
    const auto& u = ris.capoUnPalo;
    if (u.eseguita) {
        in(RisPlOff::Base1, u.Lato);
        in(RisPlOff::Alt1, u.Lato);
        fl(RisPlOff::AfPlinto1, u.AfPlinto1);
        in(RisPlOff::DiamPlinto1, u.DiamPlinto1);
        in(RisPlOff::NPlinto1, u.NPlinto1);
        fl(RisPlOff::Nsoll, u.Nmax1);
        fl(RisPlOff::Momsoll, u.M);
        fl(RisPlOff::N_Res, u.NRd);
        fl(RisPlOff::Mom_res, u.MRd);
        fl(RisPlOff::Coeff_sicSez, std::min(u.cs, 10000.0));
    }
    // The cap's tie: bars, bent-up bars, service stresses.
    const auto& a = ris.armaturaCapo;
    if (a.eseguita) {
        fl(RisPlOff::Aft, a.AsEff);
        fl(RisPlOff::Afc, AreaBarre(a.nCompressi, a.fi));
        fl(RisPlOff::AfTag, ris.taglioX.Aw);
        fl(RisPlOff::Aftx, a.As);
        in(RisPlOff::FiDirX, a.fi);
        // The tension face is the other face's bars and the further ones.
        const int compressi = std::min(a.nCompressi, a.nBarre);
        in(RisPlOff::NDirX, a.nBarre - compressi);
        in(RisPlOff::NStafX, compressi);
        in(RisPlOff::SagNum, a.nSagomati);
        in(RisPlOff::SagDia, a.nSagomati > 0 ? a.fi : 0);
        // The bent-up bars as the sheet draws them (each shear position).
        in(RisPlOff::NFtagX, a.nSagomati);
        in(RisPlOff::FiTagX, a.nSagomati > 0 ? a.fi : 0);
        fl(RisPlOff::Momsoll, ris.MdCapo);
        fl(RisPlOff::Vd, ris.VdCapo);
        fl(RisPlOff::Tau_Vrd, ris.taglioX.VRd);
        fl(RisPlOff::CoeffSic_TaglioX, ris.VdCapo > 0 ? ris.taglioX.cs : 10000.0);
        fl(RisPlOff::Coeff_sicSez, ris.MdCapo > 0 ? ris.flessioneX.cs : 10000.0);
        fl(RisPlOff::Mom_res, ris.flessioneX.MRd);
        for (std::size_t k = 0; k < 3; ++k) {
            fl(RisPlOff::MomMax_sleR + 4 * k, a.Md[k]);
            fl(RisPlOff::Rpmax_sleR + 4 * k, d.geometria.Ra > 0 ? a.Md[k] / d.geometria.Ra : 0.0);
            fl(RisPlOff::SigmaMaxCls_sleR + 4 * k, a.sigmaC[k]);
            fl(RisPlOff::SigmaMaxAcciaio_sleR + 4 * k, a.sigmaS[k]);
            fl(RisPlOff::CoeffSicStatoTens_sleRX + 4 * k, a.csTens[k]);
            R[RisPlOff::CodeErrorSleRStatoTens + 2 * k] = a.CodeErrorTens[k];
            if (a.fessEseguita[k]) {
                RisPlScrivi<double>(R, RisPlOff::wk_sleRX + 8 * k, a.wk[k]);
                fl(RisPlOff::CoeffSicFess_sleRX + 4 * k, std::min(a.csFess[k], 10000.0));
                fl(RisPlOff::wklim_sleR + 4 * k, d.wkLim[k]);
            }
            R[RisPlOff::CodeErrorSleRFess + 2 * k] = a.CodeErrorFess[k];
        }
    }
}

void ScriviRisultatiPlintoDiretto(uint8_t* blocco, const TCalcoloPlintoRun& run)
{
    uint8_t* R = blocco + RisPlOff::Inizio;
    const auto& d = run.Dati;
    const auto& ris = run.Ris;
    auto fl = [&](std::size_t off, double v) { RisPlScrivi<float>(R, off, static_cast<float>(v)); };
    auto in = [&](std::size_t off, double v) { RisPlScrivi<int32_t>(R, off, static_cast<int32_t>(std::lround(v))); };
    R[RisPlOff::CodeErrorSlu] = ris.CodeErrorSlu;
    R[RisPlOff::CodeErrorFlessione] = ris.CodeErrorFlessione;
    R[RisPlOff::CodeErrorTaglio] = ris.CodeErrorTaglio;
    in(RisPlOff::Tipo, d.geometria.tipo);
    in(RisPlOff::Bx_Ra, d.geometria.Bx);
    in(RisPlOff::By, d.geometria.By);
    in(RisPlOff::Hc, d.geometria.Hc);
    // The body above and below the base as the plinth type gives it: the
    // model's footings are blocks B × L × H, with no collar on top (Ax, Ay
    // 0), no frustum (Ht 0) and no pad below (Hs 0); the pad's sides are
    // the base's where the type gives none, as a pad is laid under the
    // whole base.
    in(RisPlOff::Ax_R, 0);
    fl(RisPlOff::Ay_Rp, 0);
    in(ris_plinto::disegno::Ht_Hb, d.geometria.Ht);
    in(ris_plinto::disegno::Cx, d.geometria.Bx);
    in(ris_plinto::disegno::Cy, d.geometria.By);
    in(ris_plinto::disegno::Hs, 0);
    ScriviCorpoDisegnoPlinto(R, d);
    fl(RisPlOff::BaseFittX, d.geometria.Bx);
    fl(RisPlOff::BaseFittY, d.geometria.By);
    fl(RisPlOff::AltFittX, d.geometria.H);
    fl(RisPlOff::AltFittY, d.geometria.H);
    // The soil pressure per geotechnical set (the report lists both); the
    // damage-limit ones as the piles keep their loads there.
    fl(RisPlOff::KtMax, ris.famiglie[FamSluA1].pMax);
    fl(RisPlOff::Ktmax_A2, ris.famiglie[FamSluA2].pMax);
    fl(RisPlOff::KtMaxSld_A1, ris.famiglie[FamSldA1].pMax);
    fl(RisPlOff::KtMaxSld_A2, ris.famiglie[FamSldA2].pMax);
    fl(RisPlOff::KtMax_SleR, ris.famiglie[FamSleR].pMax);
    fl(RisPlOff::KtMax_SleF, ris.famiglie[FamSleF].pMax);
    fl(RisPlOff::KtMax_SleQp, ris.famiglie[FamSleQp].pMax);
    // A cantilever without moment or shear needs no resistance: the factor
    // of no demand.
    auto cs = [](double agente, double calcolato) { return std::fabs(agente) > 0 ? calcolato : 10000.0; };
    fl(RisPlOff::MomsollX, ris.mensolaX.momento);
    fl(RisPlOff::MomsollY, ris.mensolaY.momento);
    fl(RisPlOff::Mom_resX, ris.flessioneX.MRd);
    fl(RisPlOff::Mom_resY, ris.flessioneY.MRd);
    fl(RisPlOff::Coeff_sicSezX, cs(ris.mensolaX.momento, ris.flessioneX.cs));
    fl(RisPlOff::Coeff_sicSezY, cs(ris.mensolaY.momento, ris.flessioneY.cs));
    fl(RisPlOff::Aftx, ris.flessioneX.As);
    fl(RisPlOff::Afty, ris.flessioneY.As);
    fl(RisPlOff::Afcx, ris.flessioneX.As1);
    fl(RisPlOff::Afcy, ris.flessioneY.As1);
    fl(RisPlOff::Vdx, std::fabs(ris.mensolaX.taglio));
    fl(RisPlOff::Vdy, std::fabs(ris.mensolaY.taglio));
    fl(RisPlOff::TauX_Vrdx, ris.taglioX.VRd);
    fl(RisPlOff::TauY_Vrdy, ris.taglioY.VRd);
    fl(RisPlOff::CoeffSic_TaglioX, cs(ris.mensolaX.taglio, ris.taglioX.cs));
    fl(RisPlOff::CoeffSic_TaglioY, cs(ris.mensolaY.taglio, ris.taglioY.cs));
    fl(RisPlOff::AfTagX, ris.taglioX.Aw);
    fl(RisPlOff::AfTagY, ris.taglioY.Aw);
    auto slitt = [&](std::size_t off, const TRisSlittPlintoDir& s) {
        fl(off, s.TaglioMax);
        fl(off + 4, s.Nmaxslitt);
        fl(off + 8, s.Frd);
        fl(off + 12, s.CoeffSicSlitt);
        R[off + 16] = s.Eseguita;
        R[off + 17] = s.Esito;
        R[off + 18] = s.CodError;
    };
    slitt(RisPlOff::SlittBt, ris.SlittBt);
    slitt(RisPlOff::SlittLt, ris.SlittLt);
    // Settlements per service family: the spring term, the layered one, the
    // total (a footing has no pile shortening).
    if (run.CedimentiEseguiti)
        for (std::size_t k = 0; k < 3; ++k) {
            fl(RisPlOff::CedPli + 4 * k, run.Cedimenti.Winkler[k]);
            fl(RisPlOff::CedPli + 12 + 4 * k, run.Cedimenti.Strati[k]);
            fl(RisPlOff::CedPli + 24 + 4 * k, run.Cedimenti.Totale[k]);
        }
    // The bearing capacity of the governing combination, drained (long term).
    if (run.CoeffSicPortanza < 320000) {
        const auto& p = run.Portanza;
        const bool ok = p.risultato == 0 && run.CoeffSicPortanza >= 1;
        fl(RisPlOff::QlimLt, p.caricoAgente);
        fl(RisPlOff::QlimLt + 4, p.caricoLimite);
        fl(RisPlOff::QlimLt + 8, p.caricoProgetto);
        fl(RisPlOff::QlimLt + 12, run.CoeffSicPortanza);
        R[RisPlOff::QlimLt + 16] = 1;
        R[RisPlOff::QlimLt + 17] = ok;
        R[RisPlOff::QlimLt + 18] = CodicePortanzaPlintoDiretto(p.risultato, run.CoeffSicPortanza, 138);
    }
}

} // namespace checks
