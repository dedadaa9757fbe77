// The spans' damage-limit chord rotation and the seismic detailing of their
// critical zones: θy of an existing beam against its demand, written into
// the span record as the drift step writes it and read back by the span
// window's rows (an older record says it holds none); the detailing of a
// dissipative span's critical zones (stirrup spacing, tension steel,
// confinement terms), too wide stirrups failing it. Hand references:
// riferimenti/campate_capdef_sld.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "calcrun/pga/UPassoPGA.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UDuttilitaCampataCA.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/members/UVerificaCampataCA.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

namespace test_campate_capdef_sld {

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;
using checkdata::TCampataTaglioSLU;

// riferimenti/campate_capdef_sld.py, part 1.
constexpr double RifPhiY = 5.7212605037e-05, RifThetaY = 8.5170875236e-03;

// A 30 x 50 beam, 3 φ16 on each face at 4 cm from it; one combination per
// end with the deflection δ over Lv = 300 cm.
TMembroCorda TraveSld(double delta)
{
    TMembroCorda t;
    t.b = 30;
    t.h = 50;
    for (int e = 0; e < 2; ++e) {
        auto& s = t.Estremi[static_cast<std::size_t>(e)];
        for (float y : {-21.0f, 21.0f})
            for (float x : {-11.0f, 0.0f, 11.0f}) {
                quarnet::TFerroSezione f;
                f.X = x, f.Y = y, f.DiamNom = 16, f.Diam = 16;
                s.Sezione.Ferri.push_back(f);
            }
        quarnet::TPoligonoSezione p;
        p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
        s.Sezione.Poligoni.push_back(p);
        s.NumeroSezione = e == 0 ? 1 : 9;
        s.Materiali.fc = 200;
        s.Materiali.Ec = 3.0e5;
        s.Materiali.fy = 4400;
        s.Materiali.Es = 2.1e6;
        s.Combinazioni = {{0, e == 0 ? -1.0e6 : 1.0e6, 0, 300, delta}};
    }
    return t;
}

std::unique_ptr<TCampata> CampataEsistente()
{
    auto c = std::make_unique<TCampata>();
    c->Mater = checkdata::MatCA;
    c->EsitoVerifica = checkdata::EV_OK;
    c->Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerFlessione, true);
    // The assessment's life-safety rotation ran (and held) on the ultimate block.
    const auto pf = c->Mat_CA.PreFle(0);
    pf.SetBool(TCampataPreFleSLU::VerCapDefDs, true);
    pf.SetBool(TCampataPreFleSLU::VerCapDefDs + 1, true);
    for (std::size_t e : {0, 2})
        pf.Set<float>(TCampataPreFleSLU::VerCapDefDs + 2 + 52 * e + 24, 2.0f);
    return c;
}

const TRigaRisultato& Riga(const TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    if (i < 0)
        throw vantor::EMovra("riga assente: " + percorso);
    return r.Righe[static_cast<std::size_t>(i)];
}

TEST(CampateCapDefSld, ThetaYDellaTraveNelRecordENelleRighe)
{
    const struct {
        double Delta;
        bool Slo;
        bool Passa;
        double Rapporto;
        const char* Gruppo;
    } casi[] = {{1.5, false, true, 1.703418, "Sld"}, {3.0, true, false, 0.851709, "Slo"}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Delta);
        const TVerCapCorda v = VerificaRotazioneSnervamentoTrave(TraveSld(k.Delta));
        const auto& e = v.Voci[0][0];
        EXPECT_NEAR(e.PhiY, RifPhiY, 2e-3 * RifPhiY);
        EXPECT_NEAR(e.Capacita, RifThetaY, 2e-3 * RifThetaY);
        EXPECT_NEAR(e.Domanda, k.Delta / 300, 1e-12);
        EXPECT_NEAR(e.Rapporto, k.Rapporto, 2e-3 * k.Rapporto);
        EXPECT_EQ(v.Verificata, k.Passa);

        auto c = CampataEsistente();
        calcrun::ScriviRotazioniSLDCampataPGA(*c, k.Slo, v);
        const auto pf = c->Mat_CA.PreFle(k.Slo ? 1 : 0);
        EXPECT_TRUE(pf.Bool(TCampataPreFleSLU::VerCapDefDl));
        EXPECT_EQ(pf.Bool(TCampataPreFleSLU::VerCapDefDl + 1), k.Passa);
        // The block's own life-safety result is left as it was.
        EXPECT_TRUE(c->Mat_CA.PreFle(0).Bool(TCampataPreFleSLU::VerCapDefDs + 1));

        const auto r = RisultatiCampataCA(*c, true, vantor::TNormativa::DM2018);
        const std::string g = std::string(k.Gruppo) + "/Capacità deformazione Sld";
        EXPECT_EQ(Riga(r, g).Esito, k.Passa ? 0 : 1);
        const auto& ini = Riga(r, g + "/Estremo iniziale");
        EXPECT_EQ(ini.Sezione, 1);
        EXPECT_EQ(Riga(r, g + "/Estremo finale").Sezione, 3);
        EXPECT_EQ(Riga(r, g + "/Estremo iniziale/Num Sez").Valore, "1");
        EXPECT_EQ(Riga(r, g + "/Estremo finale/Num Sez").Valore, "9");
        EXPECT_EQ(Riga(r, g + "/Estremo iniziale/Capacità").Valore, FormatoNumeroRisultato("%11.5f", e.Capacita));
        EXPECT_EQ(Riga(r, g + "/Estremo iniziale/Domanda").Valore, FormatoNumeroRisultato("%11.5f", k.Delta / 300));
        EXPECT_EQ(Riga(r, g + "/Estremo iniziale/S").Esito, k.Passa ? 0 : 1);
        EXPECT_EQ(Riga(r, k.Gruppo).Esito, k.Passa ? 0 : 1);
        // The other limit: the operational group is not made up; the
        // damage limit, not written by this step, says it holds nothing.
        if (k.Slo) {
            EXPECT_EQ(Riga(r, "Sld/Capacità deformazione Sld").Valore, "non registrata");
        } else {
            EXPECT_LT(r.Percorso("Slo"), 0);
        }
    }
}

TEST(CampateCapDefSld, RecordPrecedenteSenzaRotazioneDiSnervamento)
{
    // A record written before the damage-limit rotation was kept: its
    // former provisional area reads as zeros, the check not run. The row
    // says so and is neither passed nor failed.
    auto c = CampataEsistente();
    const auto r = RisultatiCampataCA(*c, true, vantor::TNormativa::DM2018);
    const auto& riga = Riga(r, "Sld/Capacità deformazione Sld");
    EXPECT_EQ(riga.Valore, "non registrata");
    EXPECT_EQ(riga.Esito, -1);
    EXPECT_NE(riga.Messaggio.find("versione precedente"), std::string::npos);
    // The older codes name it "Dl".
    const auto r5 = RisultatiCampataCA(*c, false, vantor::TNormativa::Norm2);
    EXPECT_EQ(Riga(r5, "Dl/Capacità deformazione DL").Valore, "non registrata");
    // A span outside the assessment has no such row.
    c->Mat_CA.PreFle(0).SetBool(TCampataPreFleSLU::VerCapDefDs, false);
    EXPECT_LT(RisultatiCampataCA(*c, true, vantor::TNormativa::DM2018).Percorso("Sld/Capacità deformazione Sld"), 0);
}

TEST(CampateCapDefSld, LaVerificaAFlessioneConservaLaRotazioneDiSnervamento)
{
    // The life-safety checks of an assessment step rewrite the ultimate
    // block after the drift step wrote θy into it.
    auto c = CampataEsistente();
    calcrun::ScriviRotazioniSLDCampataPGA(*c, false, VerificaRotazioneSnervamentoTrave(TraveSld(3.0)));
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 600;
    for (int i = 0; i < 3; ++i) {
        in.Ascisse.push_back(300.0f * i);
        in.Carichi.push_back({{0, i == 1 ? 8e5f : -1e6f, 0, 0, i == 1 ? 0.0f : (i == 0 ? 6000.0f : -6000.0f), 0, 0, 0}});
    }
    TEsitoCampataCA out;
    VerificaCampataCA(in, *c, out);
    const auto pf = c->Mat_CA.PreFle(0);
    EXPECT_TRUE(pf.Bool(TCampataPreFleSLU::Eseguita));
    EXPECT_TRUE(pf.Bool(TCampataPreFleSLU::VerCapDefDl));
    EXPECT_FALSE(pf.Bool(TCampataPreFleSLU::VerCapDefDl + 1));
    EXPECT_NEAR(pf.Get<float>(TCampataPreFleSLU::VerCapDefDl + 2 + 20), RifThetaY, 2e-3 * RifThetaY);
    // Its own life-safety record is reset by the check, as before.
    EXPECT_FALSE(pf.Bool(TCampataPreFleSLU::VerCapDefDs));
}

// riferimenti/campate_capdef_sld.py, part 2: a 30 x 50 span, bars' axis
// 4.6 cm from the faces, 4 φ16 on top and 2 φ16 below at the end, φ8
// stirrups of two legs, class B, q0 3.9, T1 0.45 s, TC 0.5 s, N 2000 daN.
TDuttilitaCampataCA DettagliDiProva()
{
    TDuttilitaCampataCA d;
    d.B = 30, d.H = 50, d.Copriferro = 4.6f;
    d.fcd = 141.67f, d.fyd = 3913, d.fywd = 3913, d.fyk = 4500, d.Es = 2.0e6f;
    d.NEd = 2000;
    d.AsInf = 2 * 3.14159265f * 1.6f * 1.6f / 4;
    d.AsSup = 4 * 3.14159265f * 1.6f * 1.6f / 4;
    d.DiamLongMin = 16, d.DiamStaffe = 8, d.Bracci = 2;
    d.ClasseDuttilita = 2;
    d.q0 = {3.9f, 3.9f};
    d.T1 = {0.45f, 0.6f};
    d.TC = 0.5f;
    return d;
}

TEST(CampateCapDefSld, DettagliDiDuttilitaDelleZoneCritiche)
{
    const struct {
        const char* Nome;
        float Passo, AsSup;
        double Alfa, Omega, Rho;
        bool PassoOk, RhoOk;
    } casi[] = {
        {"staffe a 100 mm", 100, 0, 0.11745455, 0.20155289, 0.0059049025, true, true},
        {"staffe a 150 mm, troppo rade", 150, 0, 0.091965644, 0.13436859, 0.0059049025, false, true},
        {"8 φ20 superiori", 100, 8 * 3.14159265f * 2.0f * 2.0f / 4, 0.11745455, 0.20155289, 0.01845282, true, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Nome);
        auto d = DettagliDiProva();
        d.Passo = k.Passo;
        if (k.AsSup > 0)
            d.AsSup = k.AsSup;
        const auto e = VerificaDuttilitaCampataCA(d);
        EXPECT_NEAR(e.Alfa, k.Alfa, 1e-5);
        EXPECT_NEAR(e.OmegaWd, k.Omega, 1e-5);
        // T1 0.45 s < TC in the first direction governs: 1.2 (1 + 2·2.9·0.5/0.45).
        EXPECT_NEAR(e.MuPhi, 8.9333333, 1e-5);
        EXPECT_NEAR(e.NuD, 0.0094115433, 1e-8);
        EXPECT_NEAR(e.EpsSyd, 0.0019565, 1e-8);
        EXPECT_FLOAT_EQ(e.Bc, 30);
        EXPECT_FLOAT_EQ(e.B0, 20.8f);
        EXPECT_NEAR(e.PassoMax, 113.5, 1e-4); // d/4
        EXPECT_NEAR(e.Rho, k.Rho, 1e-7);
        EXPECT_NEAR(e.RhoMax, 0.010730229, 1e-7);
        EXPECT_EQ(e.PassoOk, k.PassoOk);
        EXPECT_EQ(e.RhoOk, k.RhoOk);
        EXPECT_EQ(e.Esito, k.PassoOk && k.RhoOk);
        EXPECT_EQ(e.Codice, e.Esito ? 0 : 221);

        // Into the span's ultimate shear block and back through the window.
        auto c = CampataEsistente();
        ScriviDuttilitaCampataCA(e, c->Mat_CA.Taglio(0).data() + TCampataTaglioSLU::VerDuttilita);
        EXPECT_EQ(c->Mat_CA.Taglio(0).EsitoVerifiche(), e.Esito);
        const auto r = RisultatiCampataCA(*c, true, vantor::TNormativa::DM2018);
        const std::string g = "Slv/Duttilità (dettagli)";
        EXPECT_EQ(Riga(r, g).Esito, e.Esito ? 0 : 1);
        EXPECT_EQ(Riga(r, g + "/α").Valore, FormatoNumeroRisultato("%9.2f", e.Alfa));
        EXPECT_EQ(Riga(r, g + "/μ_ϕ").Valore, "8.93");
        EXPECT_EQ(Riga(r, g + "/b0").Valore, "20.8");
        EXPECT_EQ(Riga(r, g + "/Passo staffe [mm]").Valore, FormatoNumeroRisultato("%9.0f", k.Passo));
        EXPECT_EQ(Riga(r, g + "/Passo staffe [mm]").Esito, k.PassoOk ? 0 : 1);
        EXPECT_EQ(Riga(r, g + "/Passo max [mm]").Valore, "114");
        EXPECT_EQ(Riga(r, g + "/ρ").Esito, k.RhoOk ? 0 : 1);
        EXPECT_EQ(Riga(r, g + "/esito").Valore, e.Esito ? "V" : "NV");
        EXPECT_EQ(Riga(r, "Slv").Esito, e.Esito ? 0 : 1);
    }
}

TEST(CampateCapDefSld, DettagliNonVerificabili)
{
    auto d = DettagliDiProva();
    d.Passo = 0;
    EXPECT_THROW(VerificaDuttilitaCampataCA(d), vantor::EMovra);
    d = DettagliDiProva();
    d.Passo = 100;
    d.Copriferro = 20;
    EXPECT_THROW(VerificaDuttilitaCampataCA(d), vantor::EMovra);
    // The Eurocode's limit needs μφ: no periods, no check.
    d = DettagliDiProva();
    d.Passo = 100;
    d.Eurocodice = true;
    d.T1 = {};
    EXPECT_THROW(VerificaDuttilitaCampataCA(d), vantor::EMovra);
    // Under the NTC the spacing and the steel rules need no μφ.
    d.Eurocodice = false;
    const auto e = VerificaDuttilitaCampataCA(d);
    EXPECT_EQ(e.MuPhi, 0);
    EXPECT_TRUE(e.Esito);
}

TEST(CampateCapDefSld, DominioDellaSezioneRinforzata)
{
    // A 30 x 50 existing beam, 3 φ14 on each face at 4 cm, strengthened
    // below by 10 cm of concrete with two φ16 corner bars (kind 16, the
    // same steel and concrete): its domain is that of the 30 x 60
    // rectangle with the six existing bars and the two new ones.
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    vantor2::Consolidamento_Record j;
    j.Nome = "Rinforzo inferiore";
    j.Tipo = 16;
    j.R[3] = 10;
    j.B[1] = 16; // corner bars
    j.B[2] = 14;
    j.B[8] = 8;  // stirrups
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "Trave rinforzata";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    t.NumConsolidamenti = 1;
    t.Consolidamenti[1] = static_cast<uint8_t>(m.EditorConsolidamenti.Aggiungi(j) + 1);
    const int tipo = m.AggiungiTipologia(t);

    auto c = std::make_unique<TCampata>();
    c->Mater = checkdata::MatCA;
    c->Tipologia = static_cast<uint8_t>(tipo);
    c->Piano = 1;
    c->Cop = 3;
    c->EsitoVerifica = checkdata::EV_OK;
    c->Mat_CA.PreFle(0).SetBool(TCampataPreFleSLU::Eseguita, true);
    TFerriFacceSezione ff;
    ff.NumSup = ff.NumInf = 3;
    ff.DiamSup = ff.DiamInf = 14;
    ff.Copriferro = 4;
    const std::size_t scelte[3] = {0, 1, 2};
    ScriviFerriFacceCampata(*c, {3}, {ff, ff, ff}, scelte);

    std::string nome;
    const auto rinf = SezioneCampataCARinforzata(m, *c, 1, &nome);
    ASSERT_TRUE(rinf.has_value());
    EXPECT_EQ(nome, "Rinforzo inferiore");
    // The expected section by hand, about the 30 x 60 rectangle's centre:
    // the existing bars 5 cm higher, the new ones at 3 + 0.8 + 0.8 cm from
    // the new bottom and sides.
    quarnet::TSezioneNew atteso;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -30}, {15, -30}, {15, 30}, {-15, 30}};
    atteso.Poligoni.push_back(p);
    for (float y : {-21.0f + 5, 21.0f + 5})
        for (float x : {-11.0f, 0.0f, 11.0f})
            atteso.Ferri.push_back({x, y, 14, 14});
    for (float x : {-10.4f, 10.4f})
        atteso.Ferri.push_back({x, -25.4f, 16, 16});
    ASSERT_EQ(rinf->Sezione.Ferri.size(), atteso.Ferri.size());
    for (const auto& b : atteso.Ferri) {
        const bool trovata = std::any_of(rinf->Sezione.Ferri.begin(), rinf->Sezione.Ferri.end(), [&](const auto& f) {
            return std::fabs(f.X - b.X) < 1e-3 && std::fabs(f.Y - b.Y) < 1e-3 && f.Diam == b.Diam;
        });
        EXPECT_TRUE(trovata) << b.X << ", " << b.Y;
    }
    const auto mat = MaterialiSezioneCA(m, tipo, 1, false);
    EXPECT_DOUBLE_EQ(rinf->Materiali.fcd, mat.Slu.fcd);

    // The window's N-M curve: the plain one and the strengthened one, the
    // latter the engine's domain of the section above (turned as the span
    // window turns it).
    const auto f = FetteDominioCampataCA(m, *c, 1);
    ASSERT_TRUE(f.Rinforzata.has_value());
    const TDominioCA d = f.CurvaNM();
    ASSERT_FALSE(d.Punti.empty());
    for (auto& q : atteso.Poligoni[0].Vertici)
        q.Y = -q.Y;
    std::reverse(atteso.Poligoni[0].Vertici.begin(), atteso.Poligoni[0].Vertici.end());
    for (auto& b : atteso.Ferri)
        b.Y = -b.Y;
    const TDominioCA rif = DominioNMSezioneCA(atteso, mat.Slu, vantor::TNormativa::DM2018, false);
    ASSERT_EQ(d.PuntiRinforzati.size(), rif.Punti.size());
    for (std::size_t i = 0; i < rif.Punti.size(); ++i) {
        EXPECT_NEAR(d.PuntiRinforzati[i].X, rif.Punti[i].X, 1e-3 * (1 + std::fabs(rif.Punti[i].X)));
        EXPECT_NEAR(d.PuntiRinforzati[i].Y, rif.Punti[i].Y, 1e-3 * (1 + std::fabs(rif.Punti[i].Y)));
    }
    // Closed form: the strengthened section carries in pure compression
    // the added concrete and the two new bars more: fcd · 300 cm² + 2 A16 σs,
    // σs = min(fyd, Es εc2).
    auto nMax = [](const std::vector<TPuntoDominioCA>& v) {
        double n = -1e30;
        for (const auto& q : v)
            n = std::max(n, q.X);
        return n;
    };
    const double sigma = std::min(mat.Slu.fyd, mat.Slu.Es * mat.Slu.eps_c2);
    const double atteso_dN = mat.Slu.fcd * 300 + 2 * 3.14159265358979 * 1.6 * 1.6 / 4 * sigma;
    EXPECT_NEAR(nMax(d.PuntiRinforzati) - nMax(d.Punti), atteso_dN, 0.01 * atteso_dN);
    // The same strengthened curve on the Mx-My slice at the demand's N.
    EXPECT_FALSE(f.FettaCaso(0).PuntiRinforzati.empty());

    // A section type without strengthening: the plain curve alone.
    t.NumConsolidamenti = 0;
    c->Tipologia = static_cast<uint8_t>(m.AggiungiTipologia(t));
    EXPECT_FALSE(SezioneCampataCARinforzata(m, *c, 1).has_value());
    EXPECT_TRUE(FetteDominioCampataCA(m, *c, 1).CurvaNM().PuntiRinforzati.empty());
}

} // namespace test_campate_capdef_sld
