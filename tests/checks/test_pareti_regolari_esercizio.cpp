// Service checks of regular reinforced-concrete walls: the characteristic,
// frequent and quasi-permanent load lists of a piece, the cracked-section
// stresses and crack widths of its designed bars, and where the wall
// record keeps them; against riferimenti/pareti_regolari_esercizio.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteCARegolare.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// The wall of riferimenti/pareti_regolari.py (400 x 30 cm, C25/30, B450C,
// NTC 2018 CD"B", inside the critical height) with its ultimate sections,
// whose design lays 14 mm bars: 9 rows in each end band, 14 in the web.
TDatiImputLastra_M2 LastraEsercizioAMano()
{
    TDatiImputLastra_M2 in;
    TDatiPareteCA& d = in.Parete;
    d.L = 400;
    d.t = 30;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.EpsUd = 0.0675;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.q = 3;
    d.hs = 300;
    d.Altezza_Critica = 300;
    in.NumBlocchiImpalcato = 1;
    in.Bool_Zona_Sismica = true;
    in.DatiGeometrici_Input.Spessore = 30;
    in.DatiGeometrici_Input.LunghezzaBase = 400;
    in.DatiGeometrici_Input.VettLung_Sezioni = {400};
    in.CarSoll.resize(1);
    auto& c = in.CarSoll[0];
    // Top then bottom (solver signs: compression negative).
    AggiungiSollecitazioneSezioneSLU(c, 300, -100000, 2e7, 0, 4000, -130000, -2e7, 0, -4000);
    AggiungiSollecitazioneSezioneSLU(c, 0, -120000, 8e7, 0, 15000, -150000, -8e7, 0, -15000);
    AggiungiSollecitazioneSezioneSLERara(c, 300, -100000, 1e7, 0, 0, -80000, -1e7, 0, 0);
    AggiungiSollecitazioneSezioneSLERara(c, 0, -110000, 4e7, 0, 0, -90000, -4e7, 0, 0);
    AggiungiSollecitazioneSezioneSLEFrequente(c, 300, -90000, 1e7, 0, 0, -70000, -1e7, 0, 0);
    AggiungiSollecitazioneSezioneSLEFrequente(c, 0, -100000, 3.5e7, 0, 0, -85000, -3.5e7, 0, 0);
    in.BEffettuaVer_TensEser_SLE_RR = true;
    in.M_SigmaLimiteCls_RR = 0.60 * 250;
    in.M_SigmaLimiteAcciaio_RR = 0.80 * 4500;
    in.BEffettuaVer_Fess_SLE_FF = true;
    in.M_wklim_FF = 0.4;
    in.fyk = 4500;
    in.Coeff_Omog = 15;
    ValoriEsercizioClsPareteCA(250, 0, 0, in.Ecm, in.fctm);
    return in;
}

} // namespace

// Script: characteristic, governing N 90000 with M 4e7 at the base: sigma_c
// 81.7075, sigma_s 2549.930 daN/cm², factor 1.41180; frequent, governing N
// 85000 with M 3.5e7: sr 39.0100 cm, rho 0.009122, wk 0.25264 mm, factor
// 1.58329 on 0.4 mm. The service checks pass with the ultimate design's bars.
TEST(PareteRegolareEsercizio, TensioniEFessureAMano)
{
    double Ecm = 0, fctm = 0;
    ValoriEsercizioClsPareteCA(250, 0, 0, Ecm, fctm);
    EXPECT_NEAR(Ecm, 314758.0, 1.0);
    EXPECT_NEAR(fctm, 25.649, 0.001);
    const auto in = LastraEsercizioAMano();
    TDatiOut_ProgettoEVerificaParete_M2_New out;
    ProgettaVerificaSezioniPareteCA(in, out);
    ASSERT_EQ(out.Progetti.size(), 1u);
    const auto& p = out.Progetti[0];
    // The script's layout.
    ASSERT_EQ(p.Vert.Fi, 14);
    ASSERT_EQ(p.Vert.Posizioni.size(), 32u);
    EXPECT_NEAR(p.Vert.Posizioni.front(), 4.5, 1e-9);
    EXPECT_EQ(p.FiOrizz, 8);
    const auto& r = p.Sle[0];
    ASSERT_TRUE(r.Eseguita);
    EXPECT_NEAR(r.T.N, 90000, 1e-6);
    EXPECT_NEAR(r.T.M, 4e7, 1e-3);
    EXPECT_NEAR(r.T.SigmaC, 81.7075, 0.001 * 81.7075);
    EXPECT_NEAR(r.T.SigmaS, 2549.930, 0.001 * 2549.930);
    EXPECT_NEAR(r.CoeffTensioni, 1.41180, 0.001 * 1.41180);
    EXPECT_DOUBLE_EQ(r.SigmaCLim, 150);
    EXPECT_DOUBLE_EQ(r.SigmaSLim, 3600);
    const auto& f = p.Sle[1];
    ASSERT_TRUE(f.Eseguita);
    EXPECT_NEAR(f.T.N, 85000, 1e-6);
    EXPECT_NEAR(f.F.sr, 39.0100, 0.001 * 39.01);
    EXPECT_NEAR(f.F.Rho, 0.009122, 1e-5);
    EXPECT_NEAR(f.F.wk, 0.25264, 0.001 * 0.25264);
    EXPECT_NEAR(f.CoeffFessure, 1.58329, 0.001 * 1.58329);
    EXPECT_FALSE(p.Sle[2].Eseguita);
    for (std::size_t b = ByteProgParete::Tens; b < ByteProgParete::Sld; ++b)
        EXPECT_EQ(out.ByteRisProgEtVer[0][b], 0) << b;
    EXPECT_TRUE(out.Verificata());
}

// A crack limit no bars can meet fails the piece with the crack code of
// its combination; a check asked without forces or without a limit is not
// made and is never passed.
TEST(PareteRegolareEsercizio, FessureNonVerificateESollecitazioniMancanti)
{
    auto in = LastraEsercizioAMano();
    in.M_wklim_FF = 0.005;
    TDatiOut_ProgettoEVerificaParete_M2_New out;
    ProgettaVerificaSezioniPareteCA(in, out);
    ASSERT_EQ(out.Progetti.size(), 1u);
    const auto& f = out.Progetti[0].Sle[1];
    ASSERT_TRUE(f.Eseguita);
    EXPECT_GT(f.F.wk, 0.005);
    EXPECT_LT(f.CoeffFessure, 1.0);
    EXPECT_TRUE(std::isfinite(f.F.wk));
    EXPECT_EQ(out.ByteRisProgEtVer[0][ByteProgParete::Fess + 1], CodPareteCAFessure);
    EXPECT_EQ(out.ByteRisProgEtVer[0][ByteProgParete::Tens], 0);
    EXPECT_FALSE(out.Verificata());

    // The quasi-permanent stresses asked, its list empty.
    in = LastraEsercizioAMano();
    in.BEffettuaVer_TensEser_SLE_QP = true;
    in.M_SigmaLimiteCls_QP = 0.45 * 250;
    ProgettaVerificaSezioniPareteCA(in, out);
    EXPECT_FALSE(out.Progetti[0].Sle[2].Eseguita);
    EXPECT_EQ(out.ByteRisProgEtVer[0][ByteProgParete::Tens + 2], CodPareteCAEsercizioMancante);
    EXPECT_FALSE(out.Verificata());
    EXPECT_FALSE(TestoCodicePareteCA(CodPareteCAEsercizioMancante).empty());

    // A crack check asked with no limit, and a section that is not a number.
    in = LastraEsercizioAMano();
    in.M_wklim_FF = 0;
    ProgettaVerificaSezioniPareteCA(in, out);
    EXPECT_EQ(out.ByteRisProgEtVer[0][ByteProgParete::Fess + 1], CodPareteCAEsercizioMancante);
    EXPECT_FALSE(out.Verificata());
    in = LastraEsercizioAMano();
    in.CarSoll[0].ArrayCarSoll_Lastra_SLE_R[1].MomFlex = std::nanf("");
    ProgettaVerificaSezioniPareteCA(in, out);
    EXPECT_EQ(out.ByteRisProgEtVer[0][ByteProgParete::Tens], CodPareteCAEsercizioMancante);
    EXPECT_FALSE(out.Verificata());
}

// ---------------------------------------------------------------------------
// Through the wall check: the solver's service envelopes into the piece's
// lists and the piece entry of the regular block.

namespace {

class TSollecitazioniEsercizio : public ISollecitazioniMaschi {
public:
    bool SenzaEsercizio = false;
    std::vector<corlin::TTipoVerifica> Richieste;
    void Sollecitazioni(int, corlin::TTipoVerifica tipo, bool, bool, TMatriceSollMaschio& m) override
    {
        Richieste.push_back(tipo);
        // Per row: [1] shear, [3] axial force (tension positive), [4]
        // moment across, [5] in-plane moment.
        std::vector<double> r1 = {0, 6000, 0, -40000, 100, -3e6, 0};
        std::vector<double> r2 = {0, -6000, 0, -30000, -100, 3e6, 0};
        const bool esercizio = tipo == corlin::TV_SLE_Rara || tipo == corlin::TV_SLE_Frequente ||
                               tipo == corlin::TV_SLE_QuasiPermanente;
        if (esercizio && SenzaEsercizio) {
            m.assign(2, {std::vector<double>(7, 0.0)});
            return;
        }
        if (esercizio) {
            r1 = {0, 2000, 0, -30000, 50, -2e6, 0};
            r2 = {0, -2000, 0, -25000, -50, 2e6, 0};
        }
        m.assign(2, {std::vector<double>(7, 0.0), r1, r2});
    }
    void SollecitazioniGruppo(const std::vector<int>& maschi, corlin::TTipoVerifica tipo, bool valutazione,
                              TMatriceSollMaschio& m) override
    {
        Sollecitazioni(maschi.front(), tipo, valutazione, false, m);
    }
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
};

float SingleEsercizio(const uint8_t* p)
{
    float v;
    std::memcpy(&v, p, 4);
    return v;
}

struct TModelloEsercizio {
    nubrel::TInputMovra m;
    int n1 = 0;
    TModelloEsercizio()
    {
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(200, 0);
        m.ImpostaPiano(1, "Piano 1", 300);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            e.AcciaioArm(1) = vantor2::AcciaioB450C();
            e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        });
        n1 = m.InserisciMuro(1, 2, 1, 20, 0, 1);
        m.Muri.setIndiceSef(n1, 1, 3);
    }
    std::unique_ptr<checkdata::TParete> Parete() const
    {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->Piano = 1;
        p->Luce = 200;
        p->Spess = 20;
        p->H = 300;
        p->Pf = {200, 0, 0};
        p->Elem.SettaLen(1);
        p->Elem.Id[1] = {m.Muri.getIdGlobale(1, n1), 1, n1};
        return p;
    }
};

} // namespace

// The characteristic stresses and the frequent crack widths asked: the
// piece's blocks hold the governing section (N 25000 or 30000 daN, M 2e6
// daN·cm as the solver gives them), the limits 0.60 fck = 150 and 0.80 fyk
// = 3600 daN/cm², wk,lim 0.4 mm, the flags of the checks made; an
// impossible crack limit fails the wall; forces missing: not checked; the
// preferences off: nothing requested, nothing written.
TEST(PareteRegolareEsercizio, AttraversoLaVerifica)
{
    TModelloEsercizio mod;
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    auto& sle = pref->Sle.PareteCA;
    sle.Rara.TensioniEse = true;
    sle.Rara.CoefTensLimCLS = 0.60f;
    sle.Rara.CoefTensLimACC = 0.80f;
    sle.Freq.Fessurazione = true;
    sle.Freq.AmpiezzaMax = 0.4f;
    TSollecitazioniEsercizio soll;
    TContestoPareti c;
    c.Modello = &mod.m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;

    auto p = mod.Parete();
    std::vector<std::string> msg;
    const bool ok = VerificaPareteCA(c, *p, corlin::TV_SLV, &msg);
    const uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(e[PezzoPareteCA::Esito], 1);
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_OK);
    const uint8_t* eff = e + PezzoPareteCA::Effettuate;
    EXPECT_EQ(eff[ElemPareteCA::EffTens], 1);
    EXPECT_EQ(eff[ElemPareteCA::EffTens + 1], 0);
    EXPECT_EQ(eff[ElemPareteCA::EffFess + 1], 1);
    EXPECT_EQ(eff[ElemPareteCA::EffFess], 0);
    const uint8_t* t = e + PezzoPareteCA::TensioniSle;
    // N keeps the solver's sign.
    const float N = SingleEsercizio(t);
    EXPECT_TRUE(N == -25000.0f || N == -30000.0f) << N;
    EXPECT_FLOAT_EQ(SingleEsercizio(t + 4), 2e6f);
    EXPECT_FLOAT_EQ(SingleEsercizio(t + 12), 3600.0f);
    EXPECT_NEAR(SingleEsercizio(t + 16), 150.0f, 0.01f);
    const float sc = SingleEsercizio(t + 24), ss = SingleEsercizio(t + 20);
    EXPECT_GT(sc, 0.0f);
    EXPECT_LT(sc, 150.0f);
    EXPECT_GT(ss, 0.0f);
    EXPECT_LT(ss, 3600.0f);
    EXPECT_EQ(t[36], 1);
    const uint8_t* fr = e + PezzoPareteCA::FessureSle + 28;
    EXPECT_FLOAT_EQ(SingleEsercizio(fr + 12), 0.4f);
    const float wk = SingleEsercizio(fr + 16);
    EXPECT_GT(wk, 0.0f);
    EXPECT_LT(wk, 0.4f);
    // The frequent stresses and the characteristic cracks were not checked
    // (their blocks keep the governing section's values, their flags
    // clear); the quasi-permanent blocks stay empty.
    for (std::size_t b = 80; b < 120; ++b)
        EXPECT_EQ(t[b], 0) << b;
    for (std::size_t b = 56; b < 84; ++b)
        EXPECT_EQ(e[PezzoPareteCA::FessureSle + b], 0) << b;
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(e[PezzoPareteCA::CodTensioniSle + k], 0);
        EXPECT_EQ(e[PezzoPareteCA::CodFessureSle + k], 0);
    }
    int richiesteSle = 0;
    for (auto r : soll.Richieste)
        richiesteSle += r == corlin::TV_SLE_Rara || r == corlin::TV_SLE_Frequente ? 1 : 0;
    EXPECT_EQ(richiesteSle, 2);

    // An impossible crack limit.
    sle.Freq.AmpiezzaMax = 0.001f;
    auto q = mod.Parete();
    msg.clear();
    EXPECT_FALSE(VerificaPareteCA(c, *q, corlin::TV_SLV, &msg));
    const uint8_t* eq = q->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    EXPECT_EQ(eq[PezzoPareteCA::Esito], 0);
    EXPECT_EQ(q->EsitoVerifica, checkdata::EV_KO);
    EXPECT_EQ(eq[PezzoPareteCA::CodFessureSle + 1], CodPareteCAFessure);
    bool testo = false;
    for (const auto& s : msg)
        testo = testo || s.find(TestoCodicePareteCA(CodPareteCAFessure)) != std::string::npos;
    EXPECT_TRUE(testo);
    sle.Freq.AmpiezzaMax = 0.4f;

    // The solver without service forces: not checked, not passed.
    soll.SenzaEsercizio = true;
    auto s = mod.Parete();
    EXPECT_FALSE(VerificaPareteCA(c, *s, corlin::TV_SLV));
    const uint8_t* es = s->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    EXPECT_EQ(es[PezzoPareteCA::Esito], 0);
    EXPECT_EQ(es[PezzoPareteCA::CodTensioniSle], CodPareteCAEsercizioMancante);
    EXPECT_EQ(es[PezzoPareteCA::CodFessureSle + 1], CodPareteCAEsercizioMancante);
    EXPECT_EQ(s->EsitoVerifica, checkdata::EV_KO);
    soll.SenzaEsercizio = false;

    // The preferences off.
    sle.Rara.TensioniEse = false;
    sle.Freq.Fessurazione = false;
    soll.Richieste.clear();
    auto o = mod.Parete();
    EXPECT_TRUE(VerificaPareteCA(c, *o, corlin::TV_SLV));
    for (auto r : soll.Richieste)
        EXPECT_TRUE(r != corlin::TV_SLE_Rara && r != corlin::TV_SLE_Frequente && r != corlin::TV_SLE_QuasiPermanente);
    const uint8_t* eo = o->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    for (std::size_t b = PezzoPareteCA::TensioniSle; b < PezzoPareteCA::Deformazioni; ++b)
        ASSERT_EQ(eo[b], 0) << b;
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(eo[PezzoPareteCA::CodTensioniSle + k], 0);
        EXPECT_EQ(eo[PezzoPareteCA::Effettuate + ElemPareteCA::EffTens + k], 0);
    }
}

// A regular wall of two model walls in a line: its one piece reads the
// service envelopes of the group and keeps its characteristic stresses.
TEST(PareteRegolareEsercizio, ParetiInLinea)
{
    TModelloEsercizio mod;
    mod.m.AggiungiFiloFisso(400, 0);
    const int n2 = mod.m.InserisciMuro(2, 3, 1, 20, 0, 1);
    mod.m.Muri.setIndiceSef(n2, 1, 4);
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Sle.PareteCA.Rara.TensioniEse = true;
    pref->Sle.PareteCA.Rara.CoefTensLimCLS = 0.60f;
    pref->Sle.PareteCA.Rara.CoefTensLimACC = 0.80f;
    class TGruppo : public TSollecitazioniEsercizio {
    public:
        std::vector<corlin::TTipoVerifica> Gruppo;
        void SollecitazioniGruppo(const std::vector<int>& maschi, corlin::TTipoVerifica tipo, bool valutazione,
                                  TMatriceSollMaschio& m) override
        {
            Gruppo.push_back(tipo);
            TSollecitazioniEsercizio::SollecitazioniGruppo(maschi, tipo, valutazione, m);
        }
    } soll;
    TContestoPareti c;
    c.Modello = &mod.m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    auto p = mod.Parete();
    p->Luce = 400;
    p->Pf = {400, 0, 0};
    p->Elem.SettaLen(2);
    p->Elem.Id[2] = {mod.m.Muri.getIdGlobale(1, n2), 1, n2};
    EXPECT_TRUE(VerificaPareteCA(c, *p, corlin::TV_SLV));
    EXPECT_NE(std::find(soll.Gruppo.begin(), soll.Gruppo.end(), corlin::TV_SLE_Rara), soll.Gruppo.end());
    const uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    EXPECT_EQ(e[PezzoPareteCA::Effettuate + ElemPareteCA::EffTens], 1);
    EXPECT_FLOAT_EQ(SingleEsercizio(e + PezzoPareteCA::TensioniSle + 4), 2e6f);
    EXPECT_GT(SingleEsercizio(e + PezzoPareteCA::TensioniSle + 24), 0.0f);
    EXPECT_EQ(e[PezzoPareteCA::TensioniSle + 36], 1);
}
