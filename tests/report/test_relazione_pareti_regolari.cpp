// The regular RC walls' strength tables of the assessment report (bending
// in the wall's plane and across it, shear, per limit-state block), the
// FRP-strengthened beams' chord-rotation chapter, and the regular walls'
// chapter of a new design with its service stresses and crack widths.
// The existing two-storey frame with a 25 cm concrete wall on line 3-6 at
// both storeys goes through the strength step of the linear assessment at
// SLV and at SLD Res; every printed cell is compared with the record bytes
// the test reads itself. By hand (riferimenti/relazione_pareti_regolari.py):
// the shear factor is VRd / VEd, VRd at most the lesser of the bars' and
// the struts' resistance; the heading's capacity PGA λ·ag·S·ST.
#include <gtest/gtest.h>

#include "support/copia_file.h"
#include "platform/vantor/Formato.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioParetiPGA.h"
#include "EsempioRelazione.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Pareti.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteApertureEsercizio.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/esempio_calcolato.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;
namespace Z = checks::PezzoPareteCA;

namespace {

float Sg(const uint8_t* e, std::size_t o)
{
    float f;
    std::memcpy(&f, e + o, 4);
    return f;
}
void ScriviSg(uint8_t* e, std::size_t o, float v) { std::memcpy(e + o, &v, 4); }

std::string Fmt(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}
std::string Int(double v)
{
    if (!std::isfinite(v))
        return "-";
    const std::string s = Fmt("%1.0f", v);
    return s == "-0" ? "0" : s;
}
std::string Num(const char* f, double v) { return std::isfinite(v) ? Fmt(f, v) : "-"; }
std::string Coef(float s) { return !std::isfinite(s) || s >= 99999.0f ? "-" : Fmt("%1.2f", s); }

std::vector<std::vector<std::string>> Righe(const std::string& t, std::size_t celle)
{
    std::vector<std::vector<std::string>> righe;
    std::istringstream s(t);
    std::string riga;
    while (std::getline(s, riga)) {
        std::vector<std::string> c;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            c.push_back(riga.substr(p, b - p));
        if (c.size() == celle)
            righe.push_back(c);
    }
    return righe;
}

std::string Tratto(const std::string& t, const std::string& da, const std::string& a, std::size_t dopo = 0)
{
    const auto i = t.find(da, dopo);
    if (i == std::string::npos)
        return {};
    const auto j = a.empty() ? std::string::npos : t.find(a, i + da.size());
    return t.substr(i, j == std::string::npos ? std::string::npos : j - i);
}

// A wall as the test reads it: identity and the piece entry of a block.
struct TParReg {
    int64_t indice = 0;
    int Piano = 0, Ni = 0, Nf = 0;
    float Cop = 0;
    std::vector<uint8_t> e;
};

std::vector<TParReg> LeggiRegolari(int s)
{
    std::vector<TParReg> v;
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || p->NewVer || p->FormaGenerica)
            continue;
        const auto& b = s == 8 ? p->Re_Slc : s == 0 ? p->Re_Slu : p->Re_Sld;
        if (!b.GetBoolean(0))
            continue;
        const uint8_t* e = b.data() + checkdata::TPareteReg::OffSez(1);
        v.push_back({i, p->Piano, p->Ni, p->Nf, p->Cop, std::vector<uint8_t>(e, e + checkdata::TPareteReg::DimSez)});
    }
    checkdata::TParete::FileChiudi();
    return v;
}

// Changes the piece entry of block `s` of wall record `i`; returns the old.
std::vector<uint8_t> CambiaVoce(int64_t i, int s, const std::function<void(uint8_t*)>& f)
{
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(i);
    auto& b = s == 8 ? p->Re_Slc : s == 0 ? p->Re_Slu : p->Re_Sld;
    uint8_t* e = b.data() + checkdata::TPareteReg::OffSez(1);
    std::vector<uint8_t> vecchia(e, e + checkdata::TPareteReg::DimSez);
    f(e);
    p->FileWrite(i);
    checkdata::TParete::FileChiudi();
    return vecchia;
}

// The rows the bending table must print for a wall: base X, base Y, top X,
// top Y (15 cells); `sld`: the strains of the damage-state sections.
std::vector<std::vector<std::string>> AtteseFlessione(const TParReg& w, const nubrel::TInputMovra& m,
                                                      bool sld = false)
{
    const uint8_t* e = w.e.data();
    const bool rif = e[Z::CodDati] != 0;
    bool ok[2][2];
    for (int k = 0; k < 2; ++k) {
        const std::size_t o = k == 0 ? Z::Sezione0 : Z::Sezione1;
        const float sx = Sg(e, o + Z::CoeffFless), sy = Sg(e, o + Z::CoeffFuoriPiano);
        ok[k][0] = !rif && !std::isnan(sx) && sx >= 1.0f;
        ok[k][1] = !rif && sy > 1.001f;
    }
    if (e[Z::CodFlessione] != 0 && ok[0][0] && ok[0][1] && ok[1][0] && ok[1][1])
        ok[0][0] = ok[0][1] = ok[1][0] = ok[1][1] = false;
    std::vector<std::vector<std::string>> r;
    for (int k = 0; k < 2; ++k) {
        const std::size_t o = k == 0 ? Z::Sezione0 : Z::Sezione1;
        const uint8_t fi = e[o + Z::Fi];
        const auto eps =
            checks::DeformazioniPezzoPareteCA(e, sld ? (k == 0 ? Z::SezioneSld0 : Z::SezioneSld1) : o);
        const bool senzaMx = Sg(e, o + Z::MEd) == 0.0f && Sg(e, o + Z::MRd) == 0.0f;
        const bool epsX = eps.EpsCls != 0 || eps.EpsAcciaio != 0;
        const bool epsY = eps.EpsClsFuoriPiano != 0 || eps.EpsAcciaioFuoriPiano != 0;
        std::vector<std::string> x = {k == 0 ? std::to_string(w.indice + 1) : "",
                                      k == 0 ? m.DatiGenModello.getNomePiano(w.Piano) : "",
                                      k == 0 ? std::to_string(w.Ni) + ", " + std::to_string(w.Nf) : "",
                                      k == 0 ? "Base" : "Sommità",
                                      "X"};
        if (rif)
            for (int c = 0; c < 9; ++c)
                x.push_back("-");
        else
            x.insert(x.end(), {fi > 0 ? std::to_string(fi) : "-", fi > 0 ? Num("%1.1f", Sg(e, o + Z::Passo)) : "-",
                               Int(Sg(e, o + Z::NEd)), Int(Sg(e, o + Z::MEd) / 100.0),
                               senzaMx || !epsX ? "-" : Fmt("%f", eps.EpsCls),
                               senzaMx || !epsX ? "-" : Fmt("%f", eps.EpsAcciaio),
                               Int(Sg(e, o + Z::NRd)), Int(Sg(e, o + Z::MRd) / 100.0),
                               Coef(Sg(e, o + Z::CoeffFless))});
        x.push_back(ok[k][0] ? "V" : "NV");
        r.push_back(x);
        r.push_back({"", "", "", "", "Y", "", "", "-", "-", rif || !epsY ? "-" : Fmt("%f", eps.EpsClsFuoriPiano),
                     rif || !epsY ? "-" : Fmt("%f", eps.EpsAcciaioFuoriPiano), "-",
                     rif ? "-" : Int(Sg(e, o + Z::MRdFuoriPiano) / 100.0),
                     rif ? "-" : Coef(Sg(e, o + Z::CoeffFuoriPiano)), ok[k][1] ? "V" : "NV"});
    }
    return r;
}

std::vector<std::vector<std::string>> AtteseTaglio(const TParReg& w, const nubrel::TInputMovra& m)
{
    const uint8_t* e = w.e.data();
    const bool rif = e[Z::CodDati] != 0;
    checkdata::TDatiArm ao{};
    std::memcpy(&ao, e + Z::ArmOrizz, sizeof ao);
    bool ok[2];
    for (int k = 0; k < 2; ++k) {
        const float s = Sg(e, (k == 0 ? Z::Sezione0 : Z::Sezione1) + Z::CoeffTaglio);
        ok[k] = !rif && !std::isnan(s) && s >= 1.0f;
    }
    if (e[Z::CodTaglio] != 0 && ok[0] && ok[1])
        ok[0] = ok[1] = false;
    std::vector<std::vector<std::string>> r;
    for (int k = 0; k < 2; ++k) {
        const std::size_t o = k == 0 ? Z::Sezione0 : Z::Sezione1;
        std::vector<std::string> x = {k == 0 ? std::to_string(w.indice + 1) : "",
                                      k == 0 ? m.DatiGenModello.getNomePiano(w.Piano) : "",
                                      k == 0 ? std::to_string(w.Ni) + ", " + std::to_string(w.Nf) : "",
                                      k == 0 ? "Base" : "Sommità"};
        if (rif)
            for (int c = 0; c < 8; ++c)
                x.push_back("-");
        else
            x.insert(x.end(), {ao.DiametroProgetto > 0 ? std::to_string(ao.DiametroProgetto) : "-",
                               ao.DiametroProgetto > 0 ? Num("%1.1f", ao.Interax) : "-", Num("%1.2f", Sg(e, o + Z::Cot)),
                               Int(Sg(e, o + Z::VEd)), Int(Sg(e, o + Z::VRds)), Int(Sg(e, o + Z::VRdMax)),
                               Int(Sg(e, o + Z::VRd)), Coef(Sg(e, o + Z::CoeffTaglio))});
        x.push_back(ok[k] ? "V" : "NV");
        r.push_back(x);
    }
    return r;
}

struct TCorsaRegolari {
    esempio_test::TEsempioCalcolato e;
    bool pronta = false;
    int64_t campata = -1;               // the span given FRP strips
    float capacitaNuda = 0, capacitaRinforzata = 0; // its start's θu
};

TCorsaRegolari& CorsaRegolari()
{
    static std::unique_ptr<TCorsaRegolari> c;
    if (c)
        return *c;
    c = std::make_unique<TCorsaRegolari>();
    auto& e = c->e;
    esempio_test::CalcolaModello(e, "report_pareti_regolari", esempio_test::ModelloParetiPGA);
    if (!e.Riuscito)
        return *c;
    corlin::TDatiCalcoloPGA pga;
    esempio_test::PreferenzeParetiPGA(pga, e.Base);
    calcrun::TServiziPassoPGA s = calcrun::ServiziPassoPGA(e.Modello, e.Calcolo, pga, e.Base, {}, 2);
    s.GeneraElementi();
    using F = checks::TTipoFaseVerifica;
    const auto fase = [&](uint8_t sl, F f, double lamda) {
        calcrun::TFallimentiPGA x;
        s.VerificaFase(sl, f, {lamda, lamda}, true, false, x);
        checkdata::ImpostaNomeFileTmp(e.Base);
    };
    for (F f : {F::FaseVerCampateElev, F::FaseVerColonne, F::FaseVerPareti, F::FaseIdentificaElementiPGA})
        fase(calcrun::StatoLimitePGA_SLV, f, 1.0);
    const auto deformazione = [&] {
        calcrun::TFallimentiPGA x;
        calcrun::VerificaRotazioniDuttiliPGA(e.Modello, e.Calcolo, calcrun::StatoLimitePGA_SLV, 1.0, x);
        checkdata::ImpostaNomeFileTmp(e.Base);
    };
    deformazione();
    // The first ductile elevation span checked on its chord rotation gets
    // one 10 cm strip of one 0.165 mm CFRP ply at the bottom of its start.
    using P = checkdata::TCampataPreFleSLU;
    const auto capacita = [&](int64_t i) {
        checkdata::TCampata::FileApri(false);
        auto k = std::make_unique<checkdata::TCampata>();
        k->FileRead(i);
        checkdata::TCampata::FileChiudi();
        return k->Mat_CA.PreFle(0).Get<float>(P::VerCapDefDs + 2 + 20);
    };
    int glob = 0;
    {
        checkdata::TCampata::FileApri(false);
        auto k = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize() && c->campata < 0; ++i) {
            k->FileRead(i);
            if (k->Mater == checkdata::MatCA && k->Forma != u'F' && k->TipoElementoPGA == checkdata::TEPGA_Duttile &&
                k->Mat_CA.PreFle(0).Bool(P::VerCapDefDs) && k->Aste.Conta() >= 1 &&
                k->Mat_CA.PreFle(0).Get<float>(P::VerCapDefDs + 2 + 16) > 0) {
                c->campata = i;
                glob = k->Aste.Id[1].Glob;
            }
        }
        checkdata::TCampata::FileChiudi();
    }
    if (c->campata >= 0) {
        c->capacitaNuda = capacita(c->campata);
        auto& frp = e.Modello.EditorMateriali.Frp(1);
        frp.Efd = 230;
        frp.EpsFk = 15;
        frp.EtaA = 0.85f;
        frp.GammaFd = 1.2f;
        nubrel::TRecordFrp t;
        t.Imposta(0, 1, 3, 2, 0);
        t.Byte.Set<float>(260, 10);
        t.Byte.Set<uint8_t>(264, 1);
        t.Byte.Set<float>(265, 30);
        t.Byte.Set<uint8_t>(269, 1);
        t.Byte.Set<float>(270, 0.165f);
        t.Byte.Set<float>(1254, 1);
        t.Byte.Set<float>(1258, 1);
        const int idFrp = e.Modello.AggiungiFrp(t);
        int pA = 0, nA = 0;
        nubrel::TAstaMovra asta;
        e.Modello.GestioneAste.getAstaGlob(glob, pA, nA, asta);
        e.Modello.GestioneAste.MutElem(pA, nA).Asta.IdFrp = idFrp;
        deformazione();
        c->capacitaRinforzata = capacita(c->campata);
    }
    // The walls' chord rotations at SLV; the walls and their rotations at
    // the damage limit at the site's action.
    const auto rotazioniPareti = [&](uint8_t sl) {
        calcrun::TFallimentiPGA fd;
        calcrun::VerificaRotazioniParetiPGA(e.Modello, e.Calcolo, sl, 1.0, fd);
        checkdata::ImpostaNomeFileTmp(e.Base);
    };
    rotazioniPareti(calcrun::StatoLimitePGA_SLV);
    fase(calcrun::StatoLimitePGA_SLD, F::FaseVerPareti, 1.0);
    rotazioniPareti(calcrun::StatoLimitePGA_SLD);
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    esempio_test::ScriviCorsaParetiPGA(e.Base);
    c->pronta = true;
    return *c;
}

// The rows of the bending and of the shear table of a chapter against the
// records of its block.
void ConfrontaCapitolo(const std::string& cap, const std::vector<TParReg>& pareti, const nubrel::TInputMovra& m)
{
    const std::string fl = Tratto(cap, " Verifica a Flessione Composta", " Verifica a Taglio");
    const std::string tg = Tratto(cap, " Verifica a Taglio", " Capacità Deformazione");
    ASSERT_FALSE(fl.empty()) << cap;
    ASSERT_FALSE(tg.empty()) << cap;
    std::vector<std::vector<std::string>> attF, attT;
    for (const auto& w : pareti) {
        for (auto& r : AtteseFlessione(w, m))
            attF.push_back(r);
        for (auto& r : AtteseTaglio(w, m))
            attT.push_back(r);
    }
    auto righeF = Righe(fl, 15);
    auto righeT = Righe(tg, 13);
    // The title row (the group row merges its cells).
    ASSERT_GE(righeF.size(), 1u);
    ASSERT_GE(righeT.size(), 1u);
    EXPECT_EQ(righeF[0][0], "Parete");
    EXPECT_EQ(righeT[0][7], "Vsd [daN]");
    righeF.erase(righeF.begin());
    righeT.erase(righeT.begin());
    EXPECT_EQ(righeF, attF) << fl;
    EXPECT_EQ(righeT, attT) << tg;
}

} // namespace

// The SLV and SLD Res blocks: each wall's base and top sections in the
// bending table (X and Y rows) and the shear table, as its record holds
// them; the labels n.I, n.II and the chord rotations n.III.
TEST(RelazioneParetiRegolari, FlessioneETaglioPerStatoLimite)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    auto& e = c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto slv = LeggiRegolari(0), sldr = LeggiRegolari(1);
    ASSERT_EQ(slv.size(), 2u);
    ASSERT_EQ(sldr.size(), 2u);
    // By hand: the shear factor is the governing resistance over the
    // demand, and that resistance is at most the bars' and the struts'.
    for (const auto* v : {&slv, &sldr})
        for (const auto& w : *v)
            for (std::size_t o : {Z::Sezione0, Z::Sezione1}) {
                const float VEd = Sg(w.e.data(), o + Z::VEd), VRd = Sg(w.e.data(), o + Z::VRd);
                ASSERT_GT(VEd, 0.0f);
                EXPECT_NEAR(Sg(w.e.data(), o + Z::CoeffTaglio), VRd / VEd, 1e-3 * VRd / VEd);
                EXPECT_LE(VRd, std::min(Sg(w.e.data(), o + Z::VRds), Sg(w.e.data(), o + Z::VRdMax)) * 1.0001f);
            }
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(e, {78, 278, 279, 2004, 2062, 2063}, "pareti_regolari_pga.rtf", esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string capSlv = Tratto(t, " Verifiche Pareti SLV.", " Stati Limite SLD Res.");
    ASSERT_FALSE(capSlv.empty()) << t;
    // By hand (riferimenti/relazione_pareti_regolari.py): 0.6 · 0.2607 ·
    // 1.3302 at SLV, 0.5 · 0.1042 · 1.50 at SLD Res.
    EXPECT_NE(capSlv.find(" Verifica a Flessione Composta - PGA SLV = 0.2081 g."), std::string::npos) << capSlv;
    EXPECT_NE(capSlv.find(" Verifica a Taglio - PGA SLV = 0.2081 g."), std::string::npos);
    ConfrontaCapitolo(capSlv, slv, e.Modello);
    const auto n1 = capSlv.find("Tabella ");
    ASSERT_NE(n1, std::string::npos);
    const std::string n = capSlv.substr(n1 + 8, capSlv.find('.', n1) - n1 - 8);
    for (const char* r : {".I\n", ".II\n", ".III\n"})
        EXPECT_NE(capSlv.find("Tabella " + n + r), std::string::npos) << r << capSlv;
    const auto sld = t.find(" Stati Limite SLD Res.");
    const std::string capSld = Tratto(t, " Verifiche Pareti SLD Res.", "", sld);
    ASSERT_FALSE(capSld.empty()) << t.substr(sld);
    EXPECT_NE(capSld.find(" Verifica a Flessione Composta - PGA SLD Res = 0.0781 g."), std::string::npos) << capSld;
    ConfrontaCapitolo(capSld, sldr, e.Modello);
}

// Figures that are not numbers and a refused piece: "-" and "NV", never
// "V"; the wall's other section keeps its own figures.
TEST(RelazioneParetiRegolari, ValoriNonNumericiENonVerificati)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    auto& e = c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto slv = LeggiRegolari(0);
    ASSERT_EQ(slv.size(), 2u);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct TCaso {
        const char* nome;
        std::function<void(uint8_t*)> f;
    };
    const TCaso casi[] = {
        {"base non numerica", [&](uint8_t* v) {
             for (std::size_t o : {Z::MRd, Z::CoeffFless, Z::VRd, Z::CoeffTaglio, Z::CoeffFuoriPiano})
                 ScriviSg(v, Z::Sezione0 + o, nan);
         }},
        {"pezzo rifiutato", [&](uint8_t* v) {
             v[Z::CodDati] = checks::CodPareteCASollecitazioni;
             v[Z::Esito] = 0;
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto vecchia = CambiaVoce(slv[0].indice, 0, caso.f);
        const auto letto = LeggiRegolari(0);
        report::TEsitoRelazione esito;
        const std::string t = esempio_test::RelazioneParetiPGA(e, {78, 278, 279}, "pareti_regolari_nan.rtf", esito);
        CambiaVoce(slv[0].indice, 0, [&](uint8_t* v) { std::copy(vecchia.begin(), vecchia.end(), v); });
        ASSERT_TRUE(esito.scritto);
        const std::string cap = Tratto(t, " Verifiche Pareti SLV.", "");
        ConfrontaCapitolo(cap, letto, e.Modello);
        const auto fl = Righe(Tratto(cap, " Verifica a Flessione Composta", " Verifica a Taglio"), 15);
        const auto tg = Righe(Tratto(cap, " Verifica a Taglio", " Capacità Deformazione"), 13);
        ASSERT_GE(fl.size(), 5u);
        ASSERT_GE(tg.size(), 3u);
        // The base rows of the first wall: every figure "-", failed.
        EXPECT_EQ(fl[1][13], "-");
        EXPECT_EQ(fl[1][14], "NV");
        EXPECT_EQ(fl[2][14], "NV");
        EXPECT_EQ(tg[1][11], "-");
        EXPECT_EQ(tg[1][12], "NV");
        EXPECT_EQ(fl[1][12], "-");
    }
}

// The spans' chord rotations in a document list: the listing labels each
// table at the first span it prints, so the main report's chapters, which
// print none, refer to those very numbers, without legend or row; the
// listing's rows are the single document's, the plain spans' and the
// FRP-strengthened one's.
TEST(RelazioneParetiRegolari, CordaTraviNellaListaElaborati)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    ASSERT_GE(c.campata, 0);
    auto& e = c.e;
    const std::vector<int> paragrafi = {78, 106, 120, 121, 262, 2099};
    report::TEsitoRelazione esito;
    const std::string unico = esempio_test::RelazioneParetiPGA(e, paragrafi, "travi_corda_unico.rtf", esito);
    ASSERT_TRUE(esito.scritto);
    const auto [relazione, tabulati] = esempio_test::ListaParetiPGA(e, paragrafi, "travi_corda_lista");
    ASSERT_FALSE(relazione.empty());
    for (const auto& [da, a] : {std::pair<std::string, std::string>{" Capacità Deformazione - PGA SLV = ",
                                                                    " Capacità Deformazione Travi Rinforzate"},
                                {" Capacità Deformazione Travi Rinforzate FRP - PGA SLV = ", ""}}) {
        SCOPED_TRACE(da);
        const std::string capU = Tratto(unico, da, a), capR = Tratto(relazione, da, a), capT = Tratto(tabulati, da, a);
        ASSERT_FALSE(capU.empty()) << unico;
        ASSERT_FALSE(capR.empty()) << relazione;
        ASSERT_FALSE(capT.empty()) << tabulati;
        const auto l = capU.find("Tabella ");
        ASSERT_NE(l, std::string::npos) << capU;
        const std::string etichetta = capU.substr(l + 8, capU.find('\n', l) - l - 8);
        EXPECT_NE(capR.find("Vedi tabella " + etichetta + "\n"), std::string::npos) << capR;
        EXPECT_EQ(capR.find("\nTabella " + etichetta + "\n"), std::string::npos) << capR;
        EXPECT_EQ(capR.find('|'), std::string::npos) << capR;
        EXPECT_EQ(capR.find("Camp\t"), std::string::npos) << capR;
        EXPECT_NE(capT.find("Tabella " + etichetta + "\n"), std::string::npos) << capT;
        const auto righeU = Righe(capU, 13), righeT = Righe(capT, 13);
        const auto righeU14 = Righe(capU, 14), righeT14 = Righe(capT, 14);
        const auto righeU15 = Righe(capU, 15), righeT15 = Righe(capT, 15);
        EXPECT_GE(righeU.size() + righeU14.size() + righeU15.size(), 2u);
        EXPECT_EQ(righeT, righeU);
        EXPECT_EQ(righeT14, righeU14);
        EXPECT_EQ(righeT15, righeU15);
    }
}

// The FRP-strengthened span: listed in its own chord-rotation chapter with
// its strengthening and the figures of its record, not among the plain
// spans; the strips changed its capacity.
TEST(RelazioneParetiRegolari, TraveRinforzataFrpNelSuoCapitolo)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    ASSERT_GE(c.campata, 0);
    auto& e = c.e;
    std::printf("strengthened span %lld: start θu bare %.5f, with strips %.5f rad\n",
                static_cast<long long>(c.campata + 1), c.capacitaNuda, c.capacitaRinforzata);
    EXPECT_NE(c.capacitaNuda, c.capacitaRinforzata);
    checkdata::ImpostaNomeFileTmp(e.Base);
    using P = checkdata::TCampataPreFleSLU;
    struct TVoce {
        int32_t sez, cc;
        float N, M, dom, cap, S;
    };
    std::array<TVoce, 2> v{};
    int Ni = 0, Nf = 0, tipo = 0;
    {
        checkdata::TCampata::FileApri(false);
        auto k = std::make_unique<checkdata::TCampata>();
        k->FileRead(c.campata);
        Ni = k->Ni;
        Nf = k->Nf;
        tipo = k->Tipologia;
        const auto pf = k->Mat_CA.PreFle(0);
        for (int q = 0; q < 2; ++q) {
            const std::size_t o = P::VerCapDefDs + 2 + 52 * static_cast<std::size_t>(2 * q);
            v[static_cast<std::size_t>(q)] = {pf.Get<int32_t>(o),    pf.Get<int32_t>(o + 4), pf.Get<float>(o + 8),
                                              pf.Get<float>(o + 12), pf.Get<float>(o + 16), pf.Get<float>(o + 20),
                                              pf.Get<float>(o + 24)};
        }
        checkdata::TCampata::FileChiudi();
    }
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(e, {78, 106, 120, 121, 262, 2099}, "travi_frp_pga.rtf", esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string camp = std::to_string(c.campata + 1);
    const std::string cap = Tratto(t, " Capacità Deformazione Travi Rinforzate FRP - PGA SLV = ", "");
    ASSERT_FALSE(cap.empty()) << t;
    const std::string piane = Tratto(t, " Capacità Deformazione - PGA SLV = ", " Capacità Deformazione Travi Rinforzate");
    ASSERT_FALSE(piane.empty()) << t;
    // An end the run never reached (section 0, combination 0, factor
    // 10000 without demand) is not listed as checked.
    for (const auto& r : Righe(piane, 13)) {
        EXPECT_NE(r[0], camp) << piane;
        EXPECT_FALSE(r[5] == "0" && r[6] == "0") << piane;
        EXPECT_NE(r[11], "10000.00") << piane;
    }
    const auto righe = Righe(cap, 14);
    ASSERT_EQ(righe.size(), 3u) << cap;
    EXPECT_EQ(righe[0][5], "Rinforzo");
    EXPECT_EQ(righe[1][0], camp);
    EXPECT_EQ(righe[1][3], std::to_string(Ni) + "-" + std::to_string(Nf));
    EXPECT_EQ(righe[1][4], std::to_string(tipo));
    EXPECT_EQ(righe[1][5], "Strisce FRP");
    EXPECT_EQ(righe[2][0], "");
    for (int q = 0; q < 2; ++q) {
        SCOPED_TRACE(q);
        const auto& x = v[static_cast<std::size_t>(q)];
        const std::vector<std::string> attese = {
            std::to_string(x.sez), std::to_string(x.cc), Int(-x.N), Int(x.M / 100.0), Fmt("%1.5f", x.dom),
            Fmt("%1.5f", x.cap),   std::isnan(x.S) || x.S > 10000.0f ? "-" : Fmt("%1.2f", x.S),
            !std::isnan(x.S) && x.S >= 1.0f ? "V" : "NV"};
        const auto& r = righe[static_cast<std::size_t>(q + 1)];
        EXPECT_EQ(std::vector<std::string>(r.begin() + 6, r.end()), attese);
        if (x.dom > 0 && x.S < 10000.0f) {
            EXPECT_NEAR(x.S, x.cap / x.dom, 1e-3 * x.S);
        }
    }
}

// A new design's regular walls (paragraph 171): the bending and shear
// tables of the ultimate block and the service stresses and crack widths
// the preferences ask, one row per combination the piece made; a figure
// that is not a number "-" and "NV"; a wall whose piece lacks an asked
// combination named, never passed.
TEST(RelazioneParetiRegolari, ProgettoNuovoConVerificheDiEsercizio)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    auto& e = c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    auto& cod = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    const auto preferenze = checkdata::PreferenzeVerifiche();
    auto& sle = checkdata::PreferenzeVerifiche().Sle.PareteCA;
    sle.Rara.TensioniEse = true;
    sle.Freq.TensioniEse = false;
    sle.Perm.TensioniEse = true;
    sle.Rara.Fessurazione = false;
    sle.Freq.Fessurazione = true;
    sle.Perm.Fessurazione = false;
    const auto slv0 = LeggiRegolari(0);
    ASSERT_EQ(slv0.size(), 2u);
    namespace E = checks::ElemPareteCA;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Wall 1: characteristic and quasi-permanent stresses, frequent cracks
    // (the quasi-permanent stress of no number); wall 2 keeps none.
    const auto vecchia = CambiaVoce(slv0[0].indice, 0, [&](uint8_t* v) {
        v[Z::Effettuate + E::EffTens] = 1;
        v[Z::Effettuate + E::EffTens + 2] = 1;
        v[Z::Effettuate + E::EffFess + 1] = 1;
        uint8_t* t = v + Z::TensioniSle;
        const float r[8] = {-25000, 2e6f, 1e5f, 3600, 150, 1200, 60, 2.5f};
        for (int k = 0; k < 8; ++k)
            ScriviSg(t, 4 * static_cast<std::size_t>(k), r[k]);
        t[36] = 1;
        uint8_t* q = t + 80;
        const float rq[8] = {-22000, 1.5e6f, 0, 0, 112.5f, 900, nan, nan};
        for (int k = 0; k < 8; ++k)
            ScriviSg(q, 4 * static_cast<std::size_t>(k), rq[k]);
        q[36] = 1;
        uint8_t* f = v + Z::FessureSle + 28;
        const float rf[6] = {-20000, 1.8e6f, 0, 0.4f, 0.2f, 2.0f};
        for (int k = 0; k < 6; ++k)
            ScriviSg(f, 4 * static_cast<std::size_t>(k), rf[k]);
    });
    const auto letto = LeggiRegolari(0);
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(e, {143, 144, 1787, 171}, "pareti_regolari_progetto.rtf", esito);
    cod.TipoIntervento = intervento;
    checkdata::PreferenzeVerifiche() = preferenze;
    CambiaVoce(slv0[0].indice, 0, [&](uint8_t* v) { std::copy(vecchia.begin(), vecchia.end(), v); });
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = Tratto(t, " Verifica Pareti Regolari.", "");
    ASSERT_FALSE(cap.empty()) << t;
    // Bending and shear from the ultimate block as in the assessment.
    const std::string fl = Tratto(cap, "Verifica di Resistenza a Flessione Composta SLV.", "Verifica di Resistenza a Taglio");
    const std::string tg = Tratto(cap, "Verifica di Resistenza a Taglio SLV", "Verifiche SLE");
    auto rf = Righe(fl, 15), rt = Righe(tg, 13);
    ASSERT_GE(rf.size(), 1u);
    ASSERT_GE(rt.size(), 1u);
    rf.erase(rf.begin());
    rt.erase(rt.begin());
    std::vector<std::vector<std::string>> aF, aT;
    for (const auto& w : letto) {
        for (auto& r : AtteseFlessione(w, e.Modello))
            aF.push_back(r);
        for (auto& r : AtteseTaglio(w, e.Modello))
            aT.push_back(r);
    }
    EXPECT_EQ(rf, aF);
    EXPECT_EQ(rt, aT);
    // Stresses: two rows of wall 1.
    const std::string ts = Tratto(cap, "Verifiche SLE - Stato Tensionale.", "Verifiche SLE - Fessurazione.");
    const auto rs = Righe(ts, 15);
    ASSERT_EQ(rs.size(), 3u) << ts;
    const std::string w1 = std::to_string(letto[0].indice + 1);
    const std::vector<std::string> s1 = {w1,      e.Modello.DatiGenModello.getNomePiano(letto[0].Piano),
                                         std::to_string(letto[0].Ni) + ", " + std::to_string(letto[0].Nf),
                                         "1",     Fmt("%1.1f", letto[0].Cop),
                                         "Caratt.", "25000",   "20000.00", "1000.00", "60.00", "1200.00",
                                         "150.00",  "3600.00", "2.50",     "V"};
    EXPECT_EQ(rs[1], s1);
    const std::vector<std::string> s2 = {"", "", "", "", "", "Q.Perm.", "22000", "15000.00", "0.00",
                                         "-", "900.00", "112.50", "0.00", "-", "NV"};
    EXPECT_EQ(rs[2], s2);
    const std::string tf = Tratto(cap, "Verifiche SLE - Fessurazione.", "Pareti senza");
    const auto rc = Righe(tf, 13);
    ASSERT_EQ(rc.size(), 2u) << tf;
    const std::vector<std::string> f1 = {w1, s1[1], s1[2], "1", s1[4], "Freq.", "20000", "18000.00", "0.00",
                                         "0.40", "0.200", "2.00", "V"};
    EXPECT_EQ(rc[1], f1);
    // Wall 2 made none of the asked combinations: named.
    EXPECT_NE(cap.find("Pareti senza verifiche di esercizio (non conteggiate come verificate): " +
                       std::to_string(letto[1].indice + 1) + "."),
              std::string::npos)
        << cap;
    // Labels n.I to n.IV.
    const auto n1 = cap.find("Tabella ");
    ASSERT_NE(n1, std::string::npos);
    const std::string n = cap.substr(n1 + 8, cap.find('.', n1) - n1 - 8);
    for (const char* r : {".I\n", ".II\n", ".III\n", ".IV\n"})
        EXPECT_NE(cap.find("Tabella " + n + r), std::string::npos) << r;
}

// A design's damage-state sections of a regular wall's piece, kept beside
// its ultimate ones where that check ran: the two damage-state tables after
// the ultimate shear, printed as the ultimate ones from those sections and
// the piece's damage-state codes; a wall without that check is not listed.
TEST(RelazioneParetiRegolari, ProgettoNuovoSezioniSld)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    auto& e = c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    auto& cod = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    const auto slv0 = LeggiRegolari(0);
    ASSERT_EQ(slv0.size(), 2u);
    namespace E = checks::ElemPareteCA;
    constexpr std::size_t dim = Z::Sezione1 - Z::Sezione0;
    const auto vecchia = CambiaVoce(slv0[0].indice, 0, [&](uint8_t* v) {
        v[Z::Effettuate + E::EffSld] = 1;
        std::copy(v + Z::Sezione0, v + Z::Sezione0 + dim, v + Z::SezioneSld0);
        std::copy(v + Z::Sezione1, v + Z::Sezione1 + dim, v + Z::SezioneSld1);
        ScriviSg(v + Z::SezioneSld0, Z::MEd, 123400.0f);
        ScriviSg(v + Z::SezioneSld0, Z::CoeffFless, 0.8f);
        ScriviSg(v + Z::SezioneSld1, Z::CoeffFless, 2.5f);
        ScriviSg(v + Z::SezioneSld0, Z::VEd, 4321.0f);
        ScriviSg(v + Z::SezioneSld0, Z::CoeffTaglio, 1.7f);
        v[checks::PezzoMaschioAperture::CodSldRegolare] = checks::CodPareteCASld;
    });
    const auto letto = LeggiRegolari(0);
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(e, {143, 144, 1787, 171}, "pareti_regolari_sld.rtf", esito);
    cod.TipoIntervento = intervento;
    CambiaVoce(slv0[0].indice, 0, [&](uint8_t* v) { std::copy(vecchia.begin(), vecchia.end(), v); });
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = Tratto(t, " Verifica Pareti Regolari.", "");
    ASSERT_FALSE(cap.empty()) << t;
    const std::string fl =
        Tratto(cap, "Verifica di Resistenza a Flessione composta SLD.", "Verifica di Resistenza a Taglio SLD");
    const std::string tg = Tratto(cap, "Verifica di Resistenza a Taglio SLD", "Verifiche SLE");
    ASSERT_FALSE(fl.empty()) << cap;
    ASSERT_FALSE(tg.empty()) << cap;
    // The expected rows: the ultimate tables' of a piece whose sections and
    // codes are its damage-state ones.
    TParReg w = letto[0];
    std::copy(w.e.begin() + Z::SezioneSld0, w.e.begin() + Z::SezioneSld0 + dim, w.e.begin() + Z::Sezione0);
    std::copy(w.e.begin() + Z::SezioneSld1, w.e.begin() + Z::SezioneSld1 + dim, w.e.begin() + Z::Sezione1);
    w.e[Z::CodFlessione] = w.e[checks::PezzoMaschioAperture::CodSldRegolare];
    w.e[Z::CodTaglio] = w.e[checks::PezzoMaschioAperture::CodTaglioSldRegolare];
    w.e[Z::CodDati] = 0;
    auto rf = Righe(fl, 15), rt = Righe(tg, 13);
    ASSERT_GE(rf.size(), 1u);
    ASSERT_GE(rt.size(), 1u);
    rf.erase(rf.begin());
    rt.erase(rt.begin());
    EXPECT_EQ(rf, AtteseFlessione(w, e.Modello, true));
    EXPECT_EQ(rt, AtteseTaglio(w, e.Modello));
    ASSERT_EQ(rf.size(), 4u);
    EXPECT_EQ(rf[0][8], "1234");
    EXPECT_EQ(rf[0][14], "NV");
    EXPECT_EQ(rf[2][14], "V");
    EXPECT_EQ(rt[0][7], "4321");
}

// The service rows of a wall of the newer kind: a pier section of a wall
// with openings whose record holds a failed code for its combination
// prints "NV" whatever its factor; a section without that code passes on
// its factor and verdict byte; a frequent stress check asked and made is
// printed too.
TEST(RelazioneParetiRegolari, EsercizioMaschiConCodiceDellaCombinazione)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    auto& e = c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    const prove::TCopiaFile copia(e.Base + ".Pareti");
    const auto slv0 = LeggiRegolari(0);
    ASSERT_EQ(slv0.size(), 2u);
    const int64_t i = slv0[0].indice;
    namespace E = checks::ElemPareteCA;
    namespace X = checks::EsercizioMaschioAperture;
    auto p = std::make_unique<checkdata::TParete>();
    checkdata::TParete::FileApri(false);
    p->FileRead(i);
    checkdata::TParete::FileChiudi();
    p->NewVer = true;
    p->Sismica = false;
    p->New_Slu.Clear();
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(2);
    for (std::size_t k = 0; k < 2; ++k) {
        uint8_t* v = p->New_Slu.DatiVer.DOP[k].data();
        v[checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::Marca] =
            checks::PezzoMaschioAperture::MarcaMaschio;
        v[checkdata::TDatiOut_Elem::EsitoV] = 1;
        for (std::size_t comb : {0u, 1u}) {
            v[E::Effettuate + E::EffTens + comb] = 1;
            uint8_t* t = v + (comb == 0 ? E::TE_R : E::TE_F);
            const float r[8] = {-30000, 1e6f, 0, 3600, 150, 1000, 50, 3.0f};
            for (int q = 0; q < 8; ++q)
                ScriviSg(t, 4 * static_cast<std::size_t>(q), r[q]);
            t[36] = 1;
        }
        // The first section failed its characteristic stresses by its code.
        if (k == 0)
            v[X::Base + X::CodTens] = checks::CodMaschioTensioniRare;
    }
    // A record of the newer kind is longer: it goes after the others (the
    // last test of this fixture; the regular walls' tables do not list it).
    checkdata::TParete::FileApri(false);
    p->FileWrite(checkdata::TParete::FileSize());
    checkdata::TParete::FileChiudi();
    auto& cod = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    const auto preferenze = checkdata::PreferenzeVerifiche();
    auto& sle = checkdata::PreferenzeVerifiche().Sle.PareteCA;
    sle = {};
    sle.Rara.TensioniEse = true;
    sle.Freq.TensioniEse = true;
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(e, {143, 144, 1787, 1789}, "pareti_maschi_esercizio.rtf", esito);
    cod.TipoIntervento = intervento;
    checkdata::PreferenzeVerifiche() = preferenze;
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string ts = Tratto(t, "Verifiche SLE - Stato Tensionale.", "");
    ASSERT_FALSE(ts.empty()) << t;
    std::vector<std::vector<std::string>> righe;
    for (const auto& r : Righe(ts, 14))
        if (r[0] != "Parete")
            righe.push_back(r);
    // Two sections, two combinations each: characteristic and frequent.
    ASSERT_EQ(righe.size(), 4u) << ts;
    EXPECT_EQ(righe[0][4], "Caratt.");
    EXPECT_EQ(righe[1][4], "Freq.");
    EXPECT_EQ(righe[0][12], "3.00");
    EXPECT_EQ(righe[0][13], "NV");
    EXPECT_EQ(righe[1][13], "V");
    EXPECT_EQ(righe[2][13], "V");
    EXPECT_EQ(righe[3][13], "V");
}

// A wall of two piers (a wall with openings keeps its piers one after
// another in its block): the bending and shear tables list every pier, the
// section cell led by the pier ("M2 Sommità"), the wall's number, storey
// and lines in its first row only, with the legend line saying so; the
// second pier's figures are set by hand (riferimenti/
// relazione_pareti_regolari_maschi.py): top M 4 512 300 daN·cm → 45 123
// daN·m, MRd 3 835 455 → 38 355, S 0.85, NV; base V 52 000 daN against VRd
// 47 000 → S 0.90, NV. A lintel entry after the piers is no pier.
TEST(RelazioneParetiRegolari, OgniMaschioNelleTabelleDiFlessioneETaglio)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    auto& e = c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto slv = LeggiRegolari(0);
    ASSERT_EQ(slv.size(), 2u);
    const int64_t i = slv[0].indice;
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(i);
    const std::vector<uint8_t> copia(p->Re_Slu.data(), p->Re_Slu.data() + checkdata::TPareteReg::Dimensione);
    const uint8_t pezzi = p->NumPezzi;
    p->NumPezzi = 3;
    uint8_t* d = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(2);
    std::memcpy(d, p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1), checkdata::TPareteReg::DimSez);
    d[Z::CodFlessione] = d[Z::CodTaglio] = d[Z::CodDati] = 0;
    ScriviSg(d, Z::Sezione1 + Z::MEd, 4512300.0f);
    ScriviSg(d, Z::Sezione1 + Z::MRd, 3835455.0f);
    ScriviSg(d, Z::Sezione1 + Z::CoeffFless, 0.85f);
    ScriviSg(d, Z::Sezione0 + Z::VEd, 52000.0f);
    ScriviSg(d, Z::Sezione0 + Z::VRd, 47000.0f);
    ScriviSg(d, Z::Sezione0 + Z::CoeffTaglio, 47000.0f / 52000.0f);
    // The lintel: its marker where a pier keeps its height.
    uint8_t* t3 = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(3);
    std::memset(t3, 0, checkdata::TPareteReg::DimSez);
    t3[Z::Esito] = 1;
    t3[Z::Sezione0 + checks::PezzoTraveAperture::Tipo] = checks::PezzoTraveAperture::MarcaTrave;
    p->FileWrite(i);
    checkdata::TParete::FileChiudi();
    TParReg m2 = slv[0];
    m2.e.assign(d, d + checkdata::TPareteReg::DimSez);
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(e, {78, 278, 279}, "pareti_regolari_maschi.rtf", esito);
    // The record put back for the other tests.
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    p->FileRead(i);
    std::copy(copia.begin(), copia.end(), p->Re_Slu.data());
    p->NumPezzi = pezzi;
    p->FileWrite(i);
    checkdata::TParete::FileChiudi();
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = Tratto(t, " Verifiche Pareti SLV.", "");
    const std::string fl = Tratto(cap, " Verifica a Flessione Composta", " Verifica a Taglio");
    const std::string tg = Tratto(cap, " Verifica a Taglio", " Capacità Deformazione");
    const std::string legenda = "in una parete di più maschi, preceduta dal maschio (M2 Base: base del maschio 2);";
    EXPECT_NE(fl.find(legenda), std::string::npos) << fl;
    EXPECT_NE(tg.find(legenda), std::string::npos) << tg;
    // The expected rows: the first wall's two piers, then the second wall
    // as before.
    const auto pier = [](std::vector<std::vector<std::string>> r, const char* m, bool primo) {
        for (auto& x : r) {
            if (!x[3].empty())
                x[3] = std::string(m) + " " + x[3];
            if (!primo)
                x[0] = x[1] = x[2] = "";
        }
        return r;
    };
    std::vector<std::vector<std::string>> attF = pier(AtteseFlessione(slv[0], e.Modello), "M1", true);
    for (auto& r : pier(AtteseFlessione(m2, e.Modello), "M2", false))
        attF.push_back(r);
    for (auto& r : AtteseFlessione(slv[1], e.Modello))
        attF.push_back(r);
    std::vector<std::vector<std::string>> attT = pier(AtteseTaglio(slv[0], e.Modello), "M1", true);
    for (auto& r : pier(AtteseTaglio(m2, e.Modello), "M2", false))
        attT.push_back(r);
    for (auto& r : AtteseTaglio(slv[1], e.Modello))
        attT.push_back(r);
    auto righeF = Righe(fl, 15);
    auto righeT = Righe(tg, 13);
    ASSERT_GE(righeF.size(), 1u);
    ASSERT_GE(righeT.size(), 1u);
    righeF.erase(righeF.begin());
    righeT.erase(righeT.begin());
    EXPECT_EQ(righeF, attF) << fl;
    EXPECT_EQ(righeT, attT) << tg;
    // The second pier's rows by hand.
    ASSERT_EQ(righeF.size(), 12u);
    EXPECT_EQ(righeF[6][3], "M2 Sommità");
    EXPECT_EQ(righeF[6][8], "45123");
    EXPECT_EQ(righeF[6][12], "38355");
    EXPECT_EQ(righeF[6][13], "0.85");
    EXPECT_EQ(righeF[6][14], "NV");
    EXPECT_EQ(righeF[4][0], "");
    ASSERT_EQ(righeT.size(), 6u);
    EXPECT_EQ(righeT[2][3], "M2 Base");
    EXPECT_EQ(righeT[2][7], "52000");
    EXPECT_EQ(righeT[2][10], "47000");
    EXPECT_EQ(righeT[2][11], "0.90");
    EXPECT_EQ(righeT[2][12], "NV");
    // The one-pier wall's cells as before.
    EXPECT_EQ(righeF[8][3], "Base");
}

// The service table of a design's wall of two piers: each pier's rows
// under its own number in the "Maschio" column, the wall's cells and cover
// in its first row only. Pier 2's characteristic stresses by hand: N
// −30 000 daN → 30000 (compression positive), M 2 500 000 daN·cm →
// 25000.00 daN·m, σc 70, σs 1 300 against 150 and 3 600 daN/cm², S 2.00, V.
TEST(RelazioneParetiRegolari, EsercizioDiOgniMaschio)
{
    auto& c = CorsaRegolari();
    ASSERT_TRUE(c.pronta);
    auto& e = c.e;
    checkdata::ImpostaNomeFileTmp(e.Base);
    auto& cod = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = cod.TipoIntervento;
    const auto preferenze = checkdata::PreferenzeVerifiche();
    auto& sle = checkdata::PreferenzeVerifiche().Sle.PareteCA;
    sle.Rara.TensioniEse = true;
    sle.Freq.TensioniEse = sle.Perm.TensioniEse = false;
    sle.Rara.Fessurazione = sle.Freq.Fessurazione = sle.Perm.Fessurazione = false;
    const auto slv = LeggiRegolari(0);
    ASSERT_EQ(slv.size(), 2u);
    namespace E = checks::ElemPareteCA;
    const int64_t i = slv[0].indice;
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(i);
    const std::vector<uint8_t> copia(p->Re_Slu.data(), p->Re_Slu.data() + checkdata::TPareteReg::Dimensione);
    const uint8_t pezzi = p->NumPezzi;
    p->NumPezzi = 2;
    const float r[2][8] = {{-25000, 2e6f, 1e5f, 3600, 150, 1200, 60, 2.5f},
                           {-30000, 2.5e6f, 0, 3600, 150, 1300, 70, 2.0f}};
    uint8_t* d1 = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    uint8_t* d2 = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(2);
    std::memcpy(d2, d1, checkdata::TPareteReg::DimSez);
    for (int k = 0; k < 2; ++k) {
        uint8_t* v = k == 0 ? d1 : d2;
        v[Z::Effettuate + E::EffTens] = 1;
        v[Z::CodTensioniSle] = 0;
        uint8_t* t = v + Z::TensioniSle;
        for (int j = 0; j < 8; ++j)
            ScriviSg(t, 4 * static_cast<std::size_t>(j), r[k][j]);
        t[36] = 1;
    }
    p->FileWrite(i);
    checkdata::TParete::FileChiudi();
    cod.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    report::TEsitoRelazione esito;
    const std::string t = esempio_test::RelazioneParetiPGA(e, {143, 144, 1787, 171}, "pareti_regolari_maschi_sle.rtf", esito);
    cod.TipoIntervento = intervento;
    checkdata::PreferenzeVerifiche() = preferenze;
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    p->FileRead(i);
    std::copy(copia.begin(), copia.end(), p->Re_Slu.data());
    p->NumPezzi = pezzi;
    p->FileWrite(i);
    checkdata::TParete::FileChiudi();
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = Tratto(t, " Verifica Pareti Regolari.", "");
    const std::string ts = Tratto(cap, "Verifiche SLE - Stato Tensionale.", "Pareti senza");
    const auto rs = Righe(ts, 15);
    ASSERT_EQ(rs.size(), 3u) << ts;
    const std::vector<std::string> s1 = {std::to_string(i + 1), e.Modello.DatiGenModello.getNomePiano(slv[0].Piano),
                                         std::to_string(slv[0].Ni) + ", " + std::to_string(slv[0].Nf),
                                         "1", Fmt("%1.1f", slv[0].Cop), "Caratt.", "25000", "20000.00", "1000.00",
                                         "60.00", "1200.00", "150.00", "3600.00", "2.50", "V"};
    EXPECT_EQ(rs[1], s1);
    const std::vector<std::string> s2 = {"", "", "", "2", "", "Caratt.", "30000", "25000.00", "0.00",
                                         "70.00", "1300.00", "150.00", "3600.00", "2.00", "V"};
    EXPECT_EQ(rs[2], s2);
}
