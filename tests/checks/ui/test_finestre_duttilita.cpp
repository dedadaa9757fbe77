// The rows of the span and column windows that an existing building's
// assessment and the seismic detailing fill, read from records made by
// hand: the chord rotation at the ends, the confinement of the critical
// zones, the tie zones of a column with the legs of each direction, the
// skin stirrups and the cages' hoops of a coupling beam; and the domain
// window's curve of the strengthened section. The figures are those of
// riferimenti/finestre_duttilita.py (EN 1998-1 (5.15), (5.16), (5.54),
// 5.5.3.5(3); NTC 2018 §7.4.6.1.2; chord rotation against its capacity).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTreeWidgetItem>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/ui/UVisDominiCA.h"
#include "checks/ui/UFormRisultati.h"

namespace {

struct TVoceCordaMano {
    int32_t sez, comb;
    float N, M, domanda, capacita;
};

// A chord-rotation record as the assessment writes it: run flag, outcome,
// four 52-byte entries (end e, plane p at 2e + p).
template <class PF>
void ScriviCordaMano(const PF& pf, std::size_t base, bool esito, const std::vector<TVoceCordaMano>& voci)
{
    pf.SetBool(base, true);
    pf.SetBool(base + 1, esito);
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const auto& v = voci[k];
        const std::size_t o = base + 2 + 52 * k;
        pf.template Set<int32_t>(o, v.sez);
        pf.template Set<int32_t>(o + 4, v.comb);
        pf.template Set<float>(o + 8, v.N);
        pf.template Set<float>(o + 12, v.M);
        pf.template Set<float>(o + 16, v.domanda);
        pf.template Set<float>(o + 20, v.capacita);
        pf.template Set<float>(o + 24, v.capacita / v.domanda);
    }
}

// The confinement record of a shear block with the script's figures.
template <class T>
void ScriviDettagliMano(const T& t, std::size_t o, bool esito)
{
    const float alfa = 0.485006f, omega = 0.20f, mu = 7.5f, nu = 0.32f, eps = 391.3f / 200000.0f, bc = 40, b0 = 34;
    const float r1 = alfa * omega, r2 = 30 * mu * nu * eps * bc / b0 - 0.035f;
    t.SetBool(o, true);
    const float v[] = {alfa, omega, mu, nu, 0, eps, bc, b0, r1, r2, r1 / r2};
    for (std::size_t k = 0; k < std::size(v); ++k)
        t.template Set<float>(o + 4 + 4 * k, v[k]);
    t.SetBool(o + 48, esito);
    t.template Set<int32_t>(o + 52, 0);
}

std::string Cella(const checks::TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    return i < 0 ? "<manca " + percorso + ">" : r.Righe[static_cast<std::size_t>(i)].Valore;
}
int EsitoRiga(const checks::TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    return i < 0 ? -9 : r.Righe[static_cast<std::size_t>(i)].Esito;
}

struct TCasoCella {
    const char* percorso;
    const char* valore;
};

std::unique_ptr<checkdata::TCampata> CampataMano()
{
    auto c = std::make_unique<checkdata::TCampata>();
    c->EsitoVerifica = checkdata::EV_OK;
    c->Luce = 450;
    c->Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerFlessione, true);
    ScriviCordaMano(c->Mat_CA.PreFle(0), checkdata::TCampataPreFleSLU::VerCapDefDs, false,
                    {{1, 3, -1250, 1234567, 0.012346f, 0.010000f}, {1, 3, -1250, 1234567, 0.05f, 0.05f},
                     {9, 5, 800, -654321, 0.008f, 0.0124f}, {9, 5, 800, -654321, 0.05f, 0.05f}});
    ScriviCordaMano(c->Mat_CA.PreFle(1), checkdata::TCampataPreFleSLU::VerCapDefDs, true,
                    {{2, 1, 0, 100000, 0.01f, 0.02f}, {}, {8, 1, 0, 100000, 0.01f, 0.03f}, {}});
    ScriviDettagliMano(c->Mat_CA.Taglio(0), checkdata::TCampataTaglioSLU::VerDuttilita, true);
    // A coupling beam with the script's cages.
    const auto t = c->Mat_CA.TraAccB();
    t.SetBool(checkdata::TCampata_Mat_CA_Nor_TraAcc::Valida, true);
    t.SetBool(checkdata::TCampata_Mat_CA_Nor_TraAcc::VerEseguita, true);
    checks::TDatiOutTraveAcc o;
    o.VEd = 30000, o.VRd = 69413.94f, o.Rapporto = 69413.94f / 30000;
    o.InclinazioneGradi = 28.07f, o.DiamDiag = 20, o.BarreGabbia = 6, o.AreaGabbia = 18.849556f;
    o.DiamStaffe1 = 10, o.PassoStaffe1 = 7.5f;   // skin stirrups
    o.DiamStaffe2 = 8, o.PassoStaffe2 = 8.333333f; // hoops of the cages
    std::memcpy(t.data() + checkdata::TCampata_Mat_CA_Nor_TraAcc::VerDatiOut, &o, sizeof o);
    return c;
}

std::unique_ptr<checkdata::TColonna> ColonnaMano()
{
    using P = checkdata::TColonnaPreFleSLU;
    auto c = std::make_unique<checkdata::TColonna>();
    c->EsitoVerifica = checkdata::EV_OK;
    c->Luce = 330;
    c->Mat_CA.V().SetBool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria, true);
    // Foot (entries 0, 1) then head (2, 3); N tension positive.
    ScriviCordaMano(c->Mat_CA.PreFle(0), P::VerCapDefDs, false,
                    {{1, 4, -162000, 2800000, 0.025f, 0.020f}, {1, 6, -162000, 900000, 0.004f, 0.020f},
                     {3, 2, -150000, 2500000, 0.020f, 0.030f}, {3, 7, -150000, 1000000, 0.010f, 0.030f}});
    // The chord rotation at yield of the damage state, in the damage block.
    ScriviCordaMano(c->Mat_CA.PreFle(2), P::VerCapDefDl, true,
                    {{1, 1, -1000, 100, 0.002f, 0.004f}, {1, 1, -1000, 100, 0.002f, 0.004f},
                     {3, 1, -1000, 100, 0.002f, 0.004f}, {3, 1, -1000, 100, 0.002f, 0.006f}});
    const auto tg = c->Mat_CA.Taglio(0);
    ScriviDettagliMano(tg, checkdata::TColonnaTaglioSLU::VerDuttilita, false);
    // Ties in three zones: head and foot over lcr = 55 cm, the middle 220 cm.
    tg.SetBool(checkdata::TColonnaTaglioSLU::Eseguita, true);
    uint8_t* p = tg.data() + checkdata::TColonnaTaglioSLU::Staffe;
    auto st = checkdata::TStaffature::Leggi(p);
    st.NumBlocchi = 3, st.Dia = 8, st.NumBracci = 3, st.NumBracciY = 2;
    st.SetZona(1, 100, 550), st.SetZona(2, 200, 2200), st.SetZona(3, 100, 550);
    st.Scrivi(p);
    return c;
}

QApplication& AppDuttilita()
{
    static int argc = 1;
    static char nome[] = "test";
    static char* argv[] = {nome, nullptr};
    [[maybe_unused]] static QApplication* app = qApp ? nullptr : new QApplication(argc, argv);
    return *static_cast<QApplication*>(QApplication::instance());
}

// The window shows the rows, grabbed where the test run keeps its files.
void GrabFinestra(QWidget& w, const char* nome)
{
    w.resize(900, 620);
    w.show();
    QApplication::processEvents();
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "finestre_duttilita";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((dir / nome).string())));
}

} // namespace

// A span of an existing building: its chord rotation at both ends under
// "Slv" and "Slc", the confinement terms, the coupling beam's skin
// stirrups and cage hoops, every cell as the record holds it.
TEST(FinestreDuttilita, CampataCapacitaDettagliEAccoppiamento)
{
    const auto c = CampataMano();
    const auto r = checks::RisultatiCampataCA(*c, true, vantor::TNormativa::DM2018);
    const std::string cd = "Slv/Capacità deformazione Slv/";
    const TCasoCella casi[] = {
        {"Slv/Capacità deformazione Slv/Estremo iniziale/Num Sez", "1"},
        {"Slv/Capacità deformazione Slv/Estremo iniziale/Num Cdc", "3"},
        {"Slv/Capacità deformazione Slv/Estremo iniziale/Nsd [daN]", "-1250"},
        {"Slv/Capacità deformazione Slv/Estremo iniziale/Msd [daNm]", "12345.67"},
        {"Slv/Capacità deformazione Slv/Estremo iniziale/Domanda", "0.01235"},
        {"Slv/Capacità deformazione Slv/Estremo iniziale/Capacità", "0.01000"},
        {"Slv/Capacità deformazione Slv/Estremo iniziale/S", "0.81"},
        {"Slv/Capacità deformazione Slv/Estremo finale/Num Sez", "9"},
        {"Slv/Capacità deformazione Slv/Estremo finale/Nsd [daN]", "800"},
        {"Slv/Capacità deformazione Slv/Estremo finale/Msd [daNm]", "-6543.21"},
        {"Slv/Capacità deformazione Slv/Estremo finale/S", "1.55"},
        {"Slc/Capacità deformazione Slv/Estremo finale/S", "3.00"},
        {"Slv/Duttilità (dettagli)/α", "0.49"},
        {"Slv/Duttilità (dettagli)/ω_wd", "0.20"},
        {"Slv/Duttilità (dettagli)/μ_ϕ", "7.50"},
        {"Slv/Duttilità (dettagli)/υ_d", "0.320"},
        {"Slv/Duttilità (dettagli)/ε_sd", "0.0020"},
        {"Slv/Duttilità (dettagli)/bc", "40.0"},
        {"Slv/Duttilità (dettagli)/b0", "34.0"},
        {"Slv/Duttilità (dettagli)/esito", "V"},
        {"Slv/Taglio/Armatura trasversale di pelle/Ø staffe [mm]", "10"},
        {"Slv/Taglio/Armatura trasversale di pelle/D staffe [cm]", "7.50"},
        {"Slv/Taglio/Sistema di armatura diagonale/Alfa [°]", "28.07"},
        {"Slv/Taglio/Sistema di armatura diagonale/Armatura longitudinale/Asi [cm²]", "18.85"},
        {"Slv/Taglio/Sistema di armatura diagonale/Armatura trasversale/Ø staffe [mm]", "8"},
        {"Slv/Taglio/Sistema di armatura diagonale/Armatura trasversale/D staffe [cm]", "8.33"},
        {"Slv/Taglio/Vrdxz [daN]", "69413.94"},
        {"Slv/Taglio/Fs", "2.31"},
    };
    for (const auto& k : casi)
        EXPECT_EQ(Cella(r, k.percorso), k.valore) << k.percorso;
    // The record's failed outcome marks the group, the start's factor
    // below 1 its row; the end passes; the section rows select the tabs.
    EXPECT_EQ(EsitoRiga(r, "Slv/Capacità deformazione Slv"), 1);
    EXPECT_EQ(EsitoRiga(r, cd + "Estremo iniziale/S"), 1);
    EXPECT_EQ(EsitoRiga(r, cd + "Estremo finale/S"), 0);
    EXPECT_EQ(EsitoRiga(r, "Slv"), 1);
    EXPECT_EQ(EsitoRiga(r, "Slc"), 0);
    EXPECT_EQ(r.SezioneRiga(r.Percorso(cd + "Estremo finale/Domanda")), 3);
    // Under the older codes the group is named after the damage state "DS".
    const auto r4 = checks::RisultatiCampataCA(*c, false, vantor::TNormativa::Norm4);
    EXPECT_GE(r4.Percorso("Slu/Capacità deformazione DS/Estremo iniziale/S"), 0);
    // A record whose assessment did not run shows no such rows.
    auto nuova = std::make_unique<checkdata::TCampata>();
    nuova->EsitoVerifica = checkdata::EV_OK;
    nuova->Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerFlessione, true);
    // A coupling beam without shear: the check keeps 100 for its factor,
    // which is no factor passed ("Non sollecitato", the group unmarked).
    {
        auto c0 = CampataMano();
        const auto t = c0->Mat_CA.TraAccB();
        checks::TDatiOutTraveAcc o;
        std::memcpy(&o, t.data() + checkdata::TCampata_Mat_CA_Nor_TraAcc::VerDatiOut, sizeof o);
        o.VEd = 0, o.Rapporto = 100;
        std::memcpy(t.data() + checkdata::TCampata_Mat_CA_Nor_TraAcc::VerDatiOut, &o, sizeof o);
        const auto rt = checks::RisultatiCampataCA(*c0, true, vantor::TNormativa::DM2018);
        EXPECT_EQ(Cella(rt, "Slv/Taglio/Fs"), "Non sollecitato");
        EXPECT_EQ(EsitoRiga(rt, "Slv/Taglio/Fs"), -1);
        EXPECT_EQ(EsitoRiga(rt, "Slv/Taglio"), -1);
        EXPECT_EQ(EsitoRiga(r, "Slv/Taglio"), 0);
    }
    const auto r0 = checks::RisultatiCampataCA(*nuova, true, vantor::TNormativa::DM2018);
    EXPECT_LT(r0.Percorso(cd.substr(0, cd.size() - 1)), 0);
    EXPECT_LT(r0.Percorso("Slv/Duttilità (dettagli)"), 0);
    EXPECT_LT(r0.Cerca(-1, "Slc"), 0);

    AppDuttilita();
    TFormRisultatiElemento w;
    w.Mostra(r);
    for (int i = 0; i < static_cast<int>(r.Righe.size()); ++i)
        w.Voce(i)->setExpanded(true);
    GrabFinestra(w, "campata.png");
    w.NextInspector1->scrollToBottom();
    GrabFinestra(w, "campata_fondo.png");
}

// A column: its chord rotation at head and foot in both directions (code
// 6 without " [rad]", older codes with it), the yield rotation of the
// damage state, the confinement with both sides of (5.15), the ties'
// zones and the legs of each direction.
TEST(FinestreDuttilita, ColonnaCapacitaDettagliEZoneStaffe)
{
    const auto c = ColonnaMano();
    const auto r = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018);
    const TCasoCella casi[] = {
        {"Slv/Capacità deformazione/Testa/Direzione X/Num Cdc", "2"},
        {"Slv/Capacità deformazione/Testa/Direzione X/Nsd [daN]", "150000"},
        {"Slv/Capacità deformazione/Testa/Direzione X/Msd [daNm]", "25000.00"},
        {"Slv/Capacità deformazione/Testa/Direzione X/Domanda", "0.02000"},
        {"Slv/Capacità deformazione/Testa/Direzione X/Capacità", "0.03000"},
        {"Slv/Capacità deformazione/Testa/Direzione X/S", "1.50"},
        {"Slv/Capacità deformazione/Testa/Direzione Y/Msd [daNm]", "10000.00"},
        {"Slv/Capacità deformazione/Testa/Direzione Y/S", "3.00"},
        {"Slv/Capacità deformazione/Piede/Direzione X/Nsd [daN]", "162000"},
        {"Slv/Capacità deformazione/Piede/Direzione X/Msd [daNm]", "28000.00"},
        {"Slv/Capacità deformazione/Piede/Direzione X/S", "0.80"},
        {"Slv/Capacità deformazione/Piede/Direzione Y/Num Cdc", "6"},
        {"Slv/Capacità deformazione/Piede/Direzione Y/S", "5.00"},
        {"Sld/Capacità deformazione/Testa/Direzione Y/S", "3.00"},
        {"Slv/Duttilità (dettagli)/α", "0.49"},
        {"Slv/Duttilità (dettagli)/ε_sd", "0.0020"},
        {"Slv/Duttilità (dettagli)/R1 (α·ω_wd)", "0.0970"},
        {"Slv/Duttilità (dettagli)/S", "0.74"},
        {"Slv/Taglio/Blocco 1/Ltr [cm]", "55"},
        {"Slv/Taglio/Blocco 2/Ltr [cm]", "220"},
        {"Slv/Taglio/Blocco 3/Ltr [cm]", "55"},
        {"Slv/Taglio/Blocco 1/DStaffe [cm]", "10"},
        {"Slv/Taglio/Blocco 2/DStaffe [cm]", "20"},
        {"Slv/Taglio/Blocco 1/Nbr X", "3"},
        {"Slv/Taglio/Blocco 1/Nbr Y", "2"},
    };
    for (const auto& k : casi)
        EXPECT_EQ(Cella(r, k.percorso), k.valore) << k.percorso;
    // R2's caption holds a slash: found by its group.
    const int dd = r.Percorso("Slv/Duttilità (dettagli)");
    const int r2 = r.Cerca(dd, "R2 (30·μ_ϕ·υ_d·ε_sd·bc/b0-0.035)");
    ASSERT_GE(r2, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r2)].Valore, "0.1307");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(dd)].Esito, 1);
    EXPECT_EQ(EsitoRiga(r, "Slv/Capacità deformazione"), 1);
    EXPECT_EQ(EsitoRiga(r, "Slv/Capacità deformazione/Piede"), 1);
    EXPECT_EQ(EsitoRiga(r, "Slv/Capacità deformazione/Testa"), 0);
    EXPECT_EQ(EsitoRiga(r, "Sld"), 0);
    // The head's rows select the head's tab, the foot's the foot's.
    const auto& tab = r.Sezioni;
    EXPECT_EQ(tab[static_cast<std::size_t>(r.SezioneRiga(r.Percorso("Slv/Capacità deformazione/Testa/Direzione Y/S")) - 1)],
              "Testa");
    EXPECT_EQ(tab[static_cast<std::size_t>(r.SezioneRiga(r.Percorso("Slv/Capacità deformazione/Piede/Direzione X")) - 1)],
              "Piede");
    // Code 5: the rotations in radians; the damage state's group "Sld".
    const auto r5 = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2008);
    EXPECT_EQ(Cella(r5, "Slv/Capacità deformazione/Testa/Direzione X/Domanda [rad]"), "0.02000");
    EXPECT_EQ(Cella(r5, "Slv/Capacità deformazione/Testa/Direzione X/Capacità [rad]"), "0.03000");
    // The zones the column checker lays: the critical length at each end
    // is the script's lcr = max(hc, lc/6, 45 cm) = 55 cm.
    EXPECT_FLOAT_EQ(checks::LunghezzaCriticaColonnaCA(vantor::TNormativa::DM2018, 40, 330, 2), 55.0f);
    EXPECT_FLOAT_EQ(checks::LunghezzaCriticaColonnaCA(vantor::TNormativa::DM2018, 60, 240, 2), 60.0f);
    EXPECT_FLOAT_EQ(checks::LunghezzaCriticaColonnaCA(vantor::TNormativa::DM2018, 30, 240, 2), 45.0f);
    // A column shorter than its beams needs no shear check: no confinement rows.
    c->Mat_CA.V().SetBool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria, false);
    EXPECT_LT(checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018).Percorso("Slv/Duttilità (dettagli)"), 0);

    AppDuttilita();
    TFormRisultatiElemento w;
    w.Mostra(r);
    for (int i = 0; i < static_cast<int>(r.Righe.size()); ++i)
        w.Voce(i)->setExpanded(true);
    GrabFinestra(w, "colonna.png");
    w.NextInspector1->scrollToBottom();
    GrabFinestra(w, "colonna_fondo.png");
}

// The domain window draws the strengthened section's curve with the one
// as built: the legend names both, the view takes in the larger curve.
TEST(FinestreDuttilita, DominioConRinforzi)
{
    AppDuttilita();
    checks::TDominioCA d;
    d.DominioNM = true;
    d.LabelAsseX = "N", d.UMAsseX = "daN", d.LabelAsseY = "M", d.UMAsseY = "daNm";
    d.Punti = {{-50000, 0, 2}, {0, 8000, 2}, {150000, 10000, 3}, {250000, 0, 4}, {150000, -10000, 3}, {0, -8000, 2}};
    d.Domanda = {100000, 9000, 0};
    d.CoeffSic = 0.95;
    TFormVisDominiCA w;
    w.Imposta(d);
    EXPECT_EQ(w.Grafico->VociLegenda(), QStringList({"Campo 2", "Campo 3", "Campo 4"}));
    d.PuntiRinforzati = {{-80000, 0, 1}, {0, 14000, 2}, {200000, 18000, 3}, {400000, 0, 4}, {200000, -18000, 3},
                         {0, -14000, 2}};
    d.CoeffSic = 1.2;
    w.Imposta(d);
    EXPECT_EQ(w.Grafico->VociLegenda(),
              QStringList({"Senza rinforzi", "Con rinforzi", "Campo 1", "Campo 2", "Campo 3", "Campo 4"}));
    w.resize(900, 560);
    w.show();
    QApplication::processEvents();
    // The strengthened curve's farthest points lie inside the plot.
    const QRect area = w.Grafico->rect();
    for (const auto& p : {d.PuntiRinforzati[0], d.PuntiRinforzati[2], d.PuntiRinforzati[3]})
        EXPECT_TRUE(area.contains(w.Grafico->ASchermo(p.X, p.Y).toPoint())) << p.X << " " << p.Y;
    // The read-out says which curve the cursor is on.
    const QPointF sp = w.Grafico->ASchermo(400000, 0);
    EXPECT_TRUE(w.Grafico->TestoPunto(sp).endsWith("\nCon rinforzi")) << w.Grafico->TestoPunto(sp).toStdString();
    const QPointF sb = w.Grafico->ASchermo(250000, 0);
    EXPECT_TRUE(w.Grafico->TestoPunto(sb).endsWith("\nSenza rinforzi")) << w.Grafico->TestoPunto(sb).toStdString();
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "finestre_duttilita";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((dir / "dominio.png").string())));
}

// A coupling beam designed to the Eurocode: the window shows the hoop sets
// the design laid, the first (of the starting diagonals, Ø16) as the skin
// stirrups, the second (of the diagonals it ends with, Ø20) as the cages'
// hoops: the script's 0.4 φ √(fyd/fyd,w) made even and min(s/3, hc/3,
// 12.5 cm, 6 φ) (EN 1998-1 5.5.3.5(3)).
TEST(FinestreDuttilita, StaffeDellaTraveDiAccoppiamentoProgettata)
{
    checks::TInpTaglioTraveAcc in;
    in.B = 30, in.H = 60, in.L = 120, in.Copriferro = 3;
    in.DiamLong1 = in.DiamLong2 = 16;
    in.fykDiag = 4500, in.fydDiag = in.fydStaffe = 3913.04f;
    in.fck = 250, in.fctd = 11.9f;
    in.VEd = 1.0e6f; // beyond every cage: the diagonals grow to the largest diameter
    in.Norma = vantor::TNormativa::Eurocodici;
    in.DiamMinDiag = 16, in.DiamMaxDiag = 20;
    checks::TDatiOutTraveAcc o;
    checks::ProgettaArmaturaDiagonaleTraveAccoppiamento(in, o);
    ASSERT_EQ(o.DiamDiag, 20);
    checkdata::TCampata c;
    c.EsitoVerifica = checkdata::EV_KO;
    const auto t = c.Mat_CA.TraAccB();
    t.SetBool(checkdata::TCampata_Mat_CA_Nor_TraAcc::Valida, true);
    t.SetBool(checkdata::TCampata_Mat_CA_Nor_TraAcc::VerEseguita, true);
    std::memcpy(t.data() + checkdata::TCampata_Mat_CA_Nor_TraAcc::VerDatiOut, &o, sizeof o);
    const auto r = checks::RisultatiCampataCA(c, true, vantor::TNormativa::DM2018);
    const TCasoCella casi[] = {
        {"Slv/Taglio/Armatura trasversale di pelle/Ø staffe [mm]", "6"},
        {"Slv/Taglio/Armatura trasversale di pelle/D staffe [cm]", "4.67"},
        {"Slv/Taglio/Sistema di armatura diagonale/Armatura trasversale/Ø staffe [mm]", "8"},
        {"Slv/Taglio/Sistema di armatura diagonale/Armatura trasversale/D staffe [cm]", "4.53"},
        {"Slv/Taglio/Sistema di armatura diagonale/Armatura longitudinale/Ø barre [mm]", "20"},
    };
    for (const auto& k : casi)
        EXPECT_EQ(Cella(r, k.percorso), k.valore) << k.percorso;
    EXPECT_EQ(EsitoRiga(r, "Slv/Taglio"), 1);
}

// The cyclic shear of the seismic combinations (Circolare 2019
// C8.7.2.3.5) in the span window: its group under "Slv" with the failed
// block marked like every failed row, its values as the record keeps them.
TEST(FinestreDuttilita, TaglioCiclicoNellaFinestraDellaCampata)
{
    checkdata::TStaffature st;
    st.NumBlocchi = 2;
    st.Dia = 8;
    st.CalcoloX = true;
    auto metti = [](std::array<uint8_t, checkdata::TStaffature::DimBlocco>& z, std::size_t off,
                    std::initializer_list<float> v) {
        for (float x : v) {
            std::memcpy(z.data() + off, &x, 4);
            off += 4;
        }
    };
    metti(st.Sect[0], 78, {40000, 99120, 120000, 87780, 3.0f, 0.885593f});
    metti(st.Sect[1], 78, {0, 60000, 0, 90000, 0, 1.5f});
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_KO;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(checkdata::TCampataTaglioSLU::Eseguita, true);
    st.Scrivi(tg.data() + checkdata::TCampataTaglioSLU::Staffe);
    tg.SetB(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio_Sis, 222);
    const auto r = checks::RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true);
    const int g = r.Percorso("Slv/Taglio C8.7.2.3.5");
    ASSERT_GE(g, 0);
    AppDuttilita();
    TFormRisultatiElemento w;
    w.Mostra(r);
    for (int i = 0; i < static_cast<int>(r.Righe.size()); ++i)
        w.Voce(i)->setExpanded(true);
    const int b1 = r.Percorso("Slv/Taglio C8.7.2.3.5/Blocco 1"), b2 = r.Percorso("Slv/Taglio C8.7.2.3.5/Blocco 2");
    // Failed rows red, passed ones not.
    EXPECT_EQ(w.Voce(b1)->background(0).color(), w.Voce(g)->background(0).color());
    EXPECT_NE(w.Voce(b1)->background(0).color(), w.Voce(b2)->background(0).color());
    w.NextInspector1->scrollToItem(w.Voce(g), QAbstractItemView::PositionAtTop);
    GrabFinestra(w, "campata_taglio_ciclico.png");
}

// A column strengthened at its head by FRP ("Taglio Cons.") and at its
// foot by straps: the window shows both groups with their ends, the failed
// strap end marked.
TEST(FinestreDuttilita, TaglioRinforzatoNellaFinestraDelPilastro)
{
    auto fl = [](uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, 4); };
    checkdata::TStaffature st;
    st.NumBlocchi = 3;
    st.Dia = 8;
    st.NumBracci = st.NumBracciY = 2;
    st.CalcoloX = st.CalcoloZ = true;
    for (auto& z : st.Sect)
        fl(z.data(), 0, 150.0f), fl(z.data(), 12, 110000.0f), fl(z.data(), 8, 60000.0f), fl(z.data(), 53, 100.6f);
    checkdata::TColonna k;
    k.Mater = checkdata::MatCA;
    k.EsitoVerifica = checkdata::EV_KO;
    auto tk = k.Mat_CA.Taglio(0);
    tk.SetBool(checkdata::TColonnaTaglioSLU::Eseguita, true);
    st.Scrivi(tk.data() + checkdata::TColonnaTaglioSLU::Staffe);
    using F = checkdata::TAstaTaglio_Frp;
    using C = checkdata::TAstaTaglio_Cam;
    uint8_t* testa = tk.data() + checkdata::TColonnaTaglioSLU::Frp_Testa;
    testa[F::Eseguita] = 1;
    fl(testa, F::VrdfY, 17031.1f), fl(testa, F::VrdfZ, 11972.3f), fl(testa, F::csY, 2.1f), fl(testa, F::csZ, 1.6f);
    uint8_t* piede = tk.data() + checkdata::TColonnaTaglioSLU::Cam_Piede;
    piede[C::Eseguita] = 1;
    fl(piede, C::VrY, 10000.0f), fl(piede, C::CS_Y, 0.91f), fl(piede, C::CS_Z, 1.3f);
    piede[C::codeY] = 2;
    const auto r = checks::RisultatiColonnaCA(k, true, vantor::TNormativa::DM2018, true);
    EXPECT_EQ(EsitoRiga(r, "Slv/Taglio Cons./Testa"), 0);
    EXPECT_EQ(EsitoRiga(r, "Slv/Taglio CAM/Piede"), 1);
    EXPECT_EQ(EsitoRiga(r, "Slv/Taglio CAM"), 1);
    AppDuttilita();
    TFormRisultatiElemento w;
    w.Mostra(r);
    for (int i = 0; i < static_cast<int>(r.Righe.size()); ++i)
        w.Voce(i)->setExpanded(true);
    w.NextInspector1->scrollToItem(w.Voce(r.Percorso("Slv/Taglio Cons.")), QAbstractItemView::PositionAtTop);
    GrabFinestra(w, "pilastro_taglio_rinforzato.png");
}

// A span with FRP strips at its ends: the window shows each end's plies,
// their thickness and the strips, and the middle block alone under "Taglio
// non cons.".
TEST(FinestreDuttilita, TaglioFrpConStratiNellaFinestraDellaCampata)
{
    auto fl = [](uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, 4); };
    auto in = [](uint8_t* p, std::size_t off, int32_t v) { std::memcpy(p + off, &v, 4); };
    checkdata::TStaffature st;
    st.NumBlocchi = 3;
    st.Dia = 8;
    st.NumBracci = 2;
    st.CalcoloX = true;
    const float s[3] = {1.3f, 0.9f, 1.1f};
    for (std::size_t k = 0; k < 3; ++k)
        fl(st.Sect[k].data(), 0, 150.0f), fl(st.Sect[k].data(), 12, 110000.0f), fl(st.Sect[k].data(), 53, 100.6f),
            fl(st.Sect[k].data(), 36, s[k]);
    checkdata::TCampata c;
    c.Mater = checkdata::MatCA;
    c.EsitoVerifica = checkdata::EV_KO;
    using T = checkdata::TCampataTaglioSLU;
    using F = checkdata::TAstaTaglio_Frp;
    auto tg = c.Mat_CA.Taglio(0);
    tg.SetBool(T::Eseguita, true);
    st.Scrivi(tg.data() + T::Staffe);
    in(tg.data(), T::Frp_Id, 1);
    for (const auto& [off, cs] : {std::pair<std::size_t, float>{T::Frp_Ei, 1.4f}, {T::Frp_Ef, 1.2f}}) {
        uint8_t* p = tg.data() + off;
        p[F::Eseguita] = 1;
        fl(p, F::VrdfY, 9000.0f), fl(p, F::VrdffY, 20000.0f), fl(p, F::ffedY, 351.04f), fl(p, F::csY, cs);
    }
    checkdata::TRinforzoAsta a;
    a.B[4] = 1;
    for (const auto& [z, n, w, strati, t] : {std::tuple<std::size_t, int32_t, float, uint8_t, float>{8, 6, 10, 2, 0.48f},
                                             {130, 4, 5, 1, 1.2f}}) {
        a.B[z] = 1;
        in(a.B.data(), z + 5, n);
        fl(a.B.data(), z + 9, w);
        a.B[z + 13] = strati;
        fl(a.B.data(), z + 14, t);
    }
    checks::TRinforziRisultati tipi;
    tipi.Tipi[1] = a;
    const auto r = checks::RisultatiCampataCA(c, true, vantor::TNormativa::DM2018, true, tipi);
    EXPECT_EQ(EsitoRiga(r, "Slv/Taglio FRP"), 0);
    EXPECT_EQ(EsitoRiga(r, "Slv/Taglio non cons."), 1);
    AppDuttilita();
    TFormRisultatiElemento w;
    w.Mostra(r);
    for (int i = 0; i < static_cast<int>(r.Righe.size()); ++i)
        w.Voce(i)->setExpanded(true);
    w.NextInspector1->scrollToItem(w.Voce(r.Percorso("Slv/Taglio FRP")), QAbstractItemView::PositionAtTop);
    GrabFinestra(w, "campata_taglio_frp_strati.png");
}
