// The check records and preferences over the building model: the example
// building and small models built in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "CartellaLavoro.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"

using namespace checkdata;

namespace {

std::unique_ptr<nubrel::TInputMovra> Esempio()
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    return m;
}

void CambiaDati(nubrel::TInputMovra& m, const std::function<void(nubrel::TStrutturaDatiGenerali&)>& f,
                std::initializer_list<int> campi = {})
{
    m.ModificaDatiGenerali(f, campi);
}

int Colonna(const nubrel::TInputMovra& m, int filo, int piano) { return m.Pilastri.getPilastro(filo, piano).NumAsta; }

// Replaces the column on a fixed line with one of another section type.
void SostituisciColonna(nubrel::TInputMovra& m, int filo, int piano, int tipo)
{
    m.CancellaAsta(piano, Colonna(m, filo, piano));
    m.InserisciPilastro(filo, piano, tipo);
}

int TipoIsolatore(nubrel::TInputMovra& m, char forma)
{
    vantor2::TSezione s;
    s.Forma = static_cast<uint8_t>(forma);
    s.Nome = std::string("Isolatore ") + forma;
    s.NumMateriale = 1;
    return m.AggiungiTipologia(s);
}

nubrel::TFerriAsta FerriProva(float copriferro)
{
    nubrel::TFerriAsta f;
    f.IdFerri = 7;
    f.NumSezione = 1;
    f.Copriferro = copriferro;
    f.DiametroStaffe = 8;
    f.PassoStaffe = 15;
    f.NumBracciY = 2;
    f.NumBracciZ = 3;
    f.NumMateriale = 2;
    auto& g = f.Gruppi[1];
    g.NumBarre = 2;
    g.Barre[1] = {4.0f, 4.0f, 16};
    g.Barre[2] = {26.0f, 4.0f, 20};
    f.Gruppi[3].NumBarre = 1;
    f.Gruppi[3].Barre[1] = {15.0f, 26.0f, 12};
    return f;
}

std::unique_ptr<TPreferenzeVerifiche> Preferenze(const nubrel::TInputMovra& m, bool mantieni = false)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    ImpostaPreferenzeVerificheDefault(m, mantieni, *p);
    return p;
}

} // namespace

// ---------------------------------------------------------------------------
// Model data.

TEST(ModelloVerifiche, DatiDellEdificioEsempio)
{
    const auto m = Esempio();
    const auto d = DatiModelloVerifiche(*m);
    EXPECT_EQ(d.Normativa, vantor::TNormativa::DM2018);
    EXPECT_EQ(d.ClasseUso, 2);
    EXPECT_TRUE(d.ZonaSismica);
    EXPECT_EQ(d.ClasseDuttilita, 2);
    EXPECT_EQ(d.MetodoVerifica, 0);
    EXPECT_FALSE(d.ValutazionePGA);
    EXPECT_EQ(d.TipoComponente, 0);
    EXPECT_EQ(d.CodiceAnniCedimenti, 1); // 50 years of nominal life
    EXPECT_EQ(d.CategoriaSuolo, 3);
    EXPECT_NEAR(d.AccelerazioneProgetto, 0.260657, 1e-6); // SLV of the example site, from the hazard grid
    EXPECT_FLOAT_EQ(d.QuotaMassimaNodi, 960.0f); // three storeys of 3.20 m
    EXPECT_FALSE(d.PresenzaIsolatori);
    EXPECT_EQ(d.TipiAzioniVariabili, (std::vector<uint8_t>{5}));
    EXPECT_EQ(d.DurataAzioniVariabili, (std::vector<uint8_t>{3})); // snow below 1000 m: short-term
    EXPECT_FLOAT_EQ(d.TelSpezzaSeDyMaxDisegno, TelSpezzaSeDyMaxDisegno());
}

TEST(ModelloVerifiche, DatiCheSeguonoIDatiGenerali)
{
    auto m = Esempio();
    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = vantor::TNormativa::Eurocodici;
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
        d.Codici.MetodoVerifica = 1;
        d.Sito.ZonaSismica = 0;
        d.Sito.ClasseUso = 4;
        d.Sito.VitaNominale = 100;
        d.Azioni.NumAzioniUtente = 2;
        d.Azioni.Tipi[2] = 3;
        d.Azioni.DurataLegno[1] = 2;
        d.Azioni.DurataLegno[2] = 4;
    });
    m->setTipoInput(nubrel::TTipoInputMovra::Muratura);
    const auto d = DatiModelloVerifiche(*m);
    EXPECT_EQ(d.Normativa, vantor::TNormativa::Eurocodici);
    EXPECT_TRUE(d.ValutazionePGA);
    EXPECT_EQ(d.MetodoVerifica, 1);
    EXPECT_FALSE(d.ZonaSismica);
    EXPECT_EQ(d.ClasseUso, 4);
    EXPECT_EQ(d.CodiceAnniCedimenti, 2);
    EXPECT_EQ(d.TipoComponente, 1);
    EXPECT_EQ(d.TipiAzioniVariabili, (std::vector<uint8_t>{5, 3}));
    EXPECT_EQ(GetDurAzElemLegnoUtente(*m), (std::vector<uint8_t>{3, 4}));
}

// Beams held to first yield: the non-dissipative class ('N', code 0) of
// the two Italian codes, a new design only.
TEST(ModelloVerifiche, TraviInCampoElasticoPerLaClasseNonDissipativa)
{
    using N = vantor::TNormativa;
    using I = nubrel::TTipoCalcoloIndicatore;
    const struct {
        N norma;
        uint8_t classe;
        I intervento;
        bool elastico;
    } casi[] = {
        {N::DM2018, 0, I::Progetto, true},      {N::DM2008, 0, I::Progetto, true},
        {N::DM2018, 1, I::Progetto, false},     {N::DM2018, 2, I::Progetto, false},
        {N::Eurocodici, 0, I::Progetto, false}, {N::DM2018, 0, I::Vulnerabilita, false},
    };
    auto m = Esempio();
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.norma) << "/" << int(c.classe));
        CambiaDati(*m, [&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = c.norma;
            d.Codici.ClasseDuttilita = c.classe;
            d.Codici.TipoIntervento = c.intervento;
        });
        EXPECT_EQ(TraviCAInCampoElasticoModello(*m), c.elastico);
    }
}

// ---------------------------------------------------------------------------
// Preferences for the model.

TEST(ModelloVerifiche, PreferenzeDefaultDellEdificioEsempio)
{
    const auto m = Esempio();
    const auto p = Preferenze(*m);
    EXPECT_EQ(p->Versione, 115);
    for (const auto& b : p->Piano) { // every storey 0..51, used or not
        EXPECT_EQ(b.b[0], 14);
        EXPECT_EQ(b.b[418], 12);
    }
    EXPECT_TRUE(p->Sld.EseguiVerifica); // use class II
    EXPECT_FALSE(p->Sld.EseguiResistenza);
    EXPECT_TRUE(p->Slu.TraveCA.LimitaTaglioSpEl);
    EXPECT_TRUE(p->Slu.PareteMurDM08NL.EseguiVerificaFuoriPiano); // seismic site
    EXPECT_TRUE(p->Varie.VerTaglio_C8_7_2_8);                    // CD"B"
    EXPECT_EQ(p->Varie.TipoVerificaDuttilita, 4);
    EXPECT_EQ(p->Varie.AnniCedimenti, 50);
    EXPECT_TRUE(p->Varie.Gerarchia_Resistenze_Verifica);
    EXPECT_EQ(p->Slu.IsolatoreSismico.PianoMaxIso, 0);
    // One action of the user, snow (kind 5): a short-term load for timber.
    EXPECT_EQ(p->OLD_DurAzElemLegno[0][0], 4);
    EXPECT_EQ(p->OLD_DurAzElemLegno[1][0], 0);
    EXPECT_FALSE(VerificaSLOSpostamentiAttiva(*m));
}

TEST(ModelloVerifiche, ClasseDUsoIIIAttivaLaResistenzaAllSLD)
{
    auto m = Esempio();
    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) { d.Sito.ClasseUso = 3; });
    const auto p = Preferenze(*m);
    EXPECT_FALSE(p->Sld.EseguiVerifica);
    EXPECT_TRUE(p->Sld.EseguiResistenza);
    auto& glob = PreferenzeVerifiche();
    const auto salvato = std::make_unique<TPreferenzeVerifiche>(glob);
    ImpostaPreferenzeVerificheDefault(*m, false);
    glob.Sld.EseguiVerifica = true;
    EXPECT_TRUE(VerificaSLOSpostamentiAttiva(*m));
    glob = *salvato;
}

// A change of the design code in the general data resets the preferences
// that follow from it, through the model's own change notice; the user's
// options survive with the keep flag and are lost without it.
TEST(ModelloVerifiche, CambioNormativaConEventoDelModello)
{
    auto m = Esempio();
    auto p = Preferenze(*m);
    p->Slu.PilasCA.CotTetaMax = 3.0f;
    p->Piano[2].b[0] = 20;
    p->Varie.Esegui_Martellamento = true;
    int reset = 0;
    m->OnModifica.Sottoscrivi([&](int32_t info, bool ultima) {
        const auto& d = m->DatiGenModello.StrutturaDatiGenerali;
        const auto e = nubrel::ValutaModifica(info, d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto);
        if (ultima && e.ResetPreferenzeVerifiche) {
            ImpostaPreferenzeVerificheDefault(*m, true, *p);
            ++reset;
        }
    });

    // A change that does not touch the codes leaves the preferences alone.
    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) { d.Intestazione.Committente = "Altro"; }, {3});
    EXPECT_EQ(reset, 0);

    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::Eurocodici; }, {1});
    ASSERT_EQ(reset, 1);
    EXPECT_FLOAT_EQ(p->Slu.PilasCA.CotTetaMax, 3.0f);
    EXPECT_EQ(p->Piano[2].b[0], 20);
    EXPECT_TRUE(p->Varie.Esegui_Martellamento);
    EXPECT_FALSE(p->Slu.PilasCA.LimitaTaglioSpEl);
    EXPECT_FALSE(p->Slu.TraveCA.LimitaTaglioSpEl);
    EXPECT_EQ(p->Varie.Metodo_verifica_capacita_portante, 9);
    EXPECT_EQ(p->Varie.TipoVerificaDuttilita, 0);
    EXPECT_FALSE(p->Varie.Esegui_Solo_Approccio_2);
    EXPECT_FALSE(p->Slu.Stc.ControllaHMin);
    // Serviceability of concrete beams under code 3, rare combination.
    const auto& r = p->Sle.TraveCA.Rara;
    EXPECT_TRUE(r.TensioniEse);
    EXPECT_FLOAT_EQ(r.CoefTensLimCLS, 0.5f);
    EXPECT_TRUE(r.Deformabilita);
    EXPECT_FLOAT_EQ(r.FrecciaMax, 0.01f);
    EXPECT_TRUE(r.Fessurazione);

    // Under a PGA assessment the keep flag still turns pounding off.
    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = vantor::TNormativa::DM2018;
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    }, {2});
    ASSERT_EQ(reset, 2);
    EXPECT_FALSE(p->Varie.Esegui_Martellamento);
    EXPECT_FALSE(p->Varie.Gerarchia_Resistenze_Verifica);
    EXPECT_TRUE(p->Slu.PilasCA.LimitaTaglioSpEl);
    EXPECT_FLOAT_EQ(p->Slu.PilasCA.CotTetaMax, 3.0f);

    ImpostaPreferenzeVerificheDefault(*m, false, *p);
    EXPECT_FLOAT_EQ(p->Slu.PilasCA.CotTetaMax, 2.5f);
    EXPECT_EQ(p->Piano[2].b[0], 14);
}

TEST(ModelloVerifiche, CercaPianoIsolatori)
{
    struct Caso {
        const char* nome;
        std::vector<int> piani; // storeys whose column on fixed line 5 is an isolator
        vantor::TNormativa normativa;
        int atteso;
    };
    const Caso casi[] = {
        {"nessuno", {}, vantor::TNormativa::DM2018, 0},
        {"piani 1 e 3", {1, 3}, vantor::TNormativa::DM2018, 1},
        {"solo il 2", {2}, vantor::TNormativa::DM2018, 2},
        {"normativa 0", {1, 3}, vantor::TNormativa::Norm0, 0},
    };
    auto& glob = PreferenzeVerifiche();
    const auto salvato = std::make_unique<TPreferenzeVerifiche>(glob);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto m = Esempio();
        const int tS = TipoIsolatore(*m, 'S'), tP = TipoIsolatore(*m, 'P');
        for (int piano : c.piani)
            SostituisciColonna(*m, 5, piano, piano == 3 ? tP : tS);
        CambiaDati(*m, [&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = c.normativa; });
        EXPECT_EQ(DatiModelloVerifiche(*m).PresenzaIsolatori, !c.piani.empty());
        glob.Slu.IsolatoreSismico.PianoMaxIso = 77;
        CercaPianoIsolatori(*m);
        EXPECT_EQ(glob.Slu.IsolatoreSismico.PianoMaxIso, c.atteso);
    }
    glob = *salvato;
}

TEST(ModelloVerifiche, TorsioneRichiestaDalFlagDellAsta)
{
    auto m = Esempio();
    auto& glob = PreferenzeVerifiche();
    const auto salvato = std::make_unique<TPreferenzeVerifiche>(glob);
    glob.Slu.PilasCA.EseguiVerificaTorsione = false;
    glob.Slu.TraveCA.EseguiVerificaTorsione = false;
    const int col = Colonna(*m, 5, 2);
    EXPECT_FALSE(VerificaTorsionePilastroRichiesta(*m, 2, col));
    m->GestioneAste.MutElem(2, col).Asta.VerificaTorsione = 1;
    EXPECT_TRUE(VerificaTorsionePilastroRichiesta(*m, 2, col));
    EXPECT_TRUE(VerificaTorsioneTraveRichiesta(*m, 2, col));
    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    EXPECT_FALSE(VerificaTorsionePilastroRichiesta(*m, 2, col));
    glob = *salvato;
}

// The PGA options take the shear rule of existing members only on a
// seismic site.
TEST(ModelloVerifiche, OpzioniPGASecondoLaZonaSismica)
{
    auto m = Esempio();
    TOpzioniCalcoloPGA o;
    o.VerTaglio_C8_7_2_8 = true;
    auto p = Preferenze(*m);
    CopiaOpzioniCalcoloInPreferenze(*m, o, *p);
    EXPECT_TRUE(p->Varie.VerTaglio_C8_7_2_8);
    EXPECT_TRUE(p->Varie.Esegui_Solo_Approccio_2);
    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) { d.Sito.ZonaSismica = 0; });
    CopiaOpzioniCalcoloInPreferenze(*m, o, *p);
    EXPECT_FALSE(p->Varie.VerTaglio_C8_7_2_8);
}

class ModelloVerificheFile : public CartellaLavoro {};

// The preferences travel through their file with the model's data: a file
// of a release before 90 takes the pounding height from the model.
TEST_F(ModelloVerificheFile, PreferenzeSuFileConIlModello)
{
    const auto m = Esempio();
    auto p = Preferenze(*m);
    p->Slu.PilasCA.CotTetaMax = 2.0f;
    ScriviPreferenzeVerifiche(*m, 0, true, NomeFileTmp(), *p);
    ASSERT_TRUE(std::filesystem::exists(NomeFileLavoro(".PreferenzeVerifiche")));
    auto q = std::make_unique<TPreferenzeVerifiche>();
    LeggiPreferenzeVerifiche(*m, NomeFileTmp(), true, *q);
    // The current version stores no per-action timber durations, and the
    // plinth strata count comes back as at least 1.
    std::memset(p->OLD_DurAzElemLegno, 0, sizeof p->OLD_DurAzElemLegno);
    p->Plinti.SetStratiNs(1);
    EXPECT_EQ(std::memcmp(p.get(), q.get(), sizeof *p), 0);

    auto vecchio = Preferenze(*m);
    ScriviPreferenzeVerifiche(*m, 89, true, NomeFileTmp(), *vecchio);
    auto r = std::make_unique<TPreferenzeVerifiche>();
    LeggiPreferenzeVerifiche(*m, NomeFileTmp(), true, *r);
    for (const auto& e : r->Varie.DatiMartel.E)
        EXPECT_FLOAT_EQ(e.V9, 960.0f);
}

// ---------------------------------------------------------------------------
// Member rebar input.

TEST(ModelloVerifiche, ArmatureContanoSoloPerValutazioneONonLineare)
{
    struct Caso {
        const char* nome;
        nubrel::TTipoCalcoloIndicatore intervento;
        uint8_t tipoAnalisi;
        bool contano;
    };
    const Caso casi[] = {
        {"progetto lineare", nubrel::TTipoCalcoloIndicatore::Progetto, 1, false},
        {"progetto non lineare", nubrel::TTipoCalcoloIndicatore::Progetto, 2, true},
        {"valutazione lineare", nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto m = Esempio();
        const int col = Colonna(*m, 5, 1);
        m->GestioneAste.setFerri(1, col, {FerriProva(3.5f)});
        CambiaDati(*m, [&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = c.intervento;
            d.Codici.TipoAnalisi = c.tipoAnalisi;
        });
        auto f = std::make_unique<TFerriAsta>();
        f->Set<uint8_t>(100, 9); // stale content is never left behind
        EXPECT_EQ(LeggiArmatureAsta(*m, 1, col, 0, *f), c.contano);
        EXPECT_EQ(EsistonoArmatureAsta(*m, 1, col), c.contano);
        EXPECT_FALSE(EsistonoArmatureAsta(*m, 1, Colonna(*m, 4, 1))); // no input on this one
        if (!c.contano) {
            EXPECT_EQ(*f, TFerriAsta{});
            continue;
        }
        EXPECT_EQ(f->Get<uint8_t>(100), 0);
        EXPECT_EQ(f->Get<int32_t>(0), 7);
        EXPECT_FLOAT_EQ(f->Get<float>(5), 3.5f);
        EXPECT_EQ(f->Get<uint8_t>(9), 8);
        EXPECT_FLOAT_EQ(f->Get<float>(10), 15.0f);
        EXPECT_EQ(f->Get<uint8_t>(16), 2);
        EXPECT_EQ(f->NumBarre(1), 2);
        EXPECT_EQ(f->NumBarre(2), 0);
        EXPECT_EQ(f->NumBarre(3), 1);
        const auto b = f->Barra(1, 2);
        EXPECT_FLOAT_EQ(b.x, 26.0f);
        EXPECT_FLOAT_EQ(b.y, 4.0f);
        EXPECT_EQ(b.diametro, 20);
        // Bars sit 20 bytes apart in the record.
        EXPECT_FLOAT_EQ(f->Get<float>(TFerriAsta::OffGruppo(1) + 1 + 20), 26.0f);
        EXPECT_EQ(f->Barra(3, 1).diametro, 12);
    }
}

// A zero-height column answers with the bars of the column below on its
// fixed line; a line without any column of some height answers for itself.
TEST(ModelloVerifiche, PilastroDiAltezzaNullaUsaIlPianoDiRiferimento)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "P30";
    s.NumMateriale = 1;
    s.D[1] = 30;
    s.D[2] = 30;
    const int t = m.AggiungiTipologia(s);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ImpostaPiano(2, "Soppalco", 0);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    const int c1 = m.InserisciPilastro(1, 1, t);
    const int c2 = m.InserisciPilastro(1, 2, t);
    const int solo = m.InserisciPilastro(2, 2, t);
    m.GestioneAste.setFerri(1, c1, {FerriProva(3.0f)});
    CambiaDati(m, [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 2; });

    ASSERT_TRUE(m.ePilHZero(2, c2));
    int p = 0, n = 0;
    RisolviAstaArmature(m, 2, c2, p, n);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(n, c1);
    auto f = std::make_unique<TFerriAsta>();
    EXPECT_TRUE(LeggiArmatureAsta(m, 2, c2, 0, *f));
    EXPECT_EQ(f->NumBarre(1), 2);

    RisolviAstaArmature(m, 2, solo, p, n);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(n, solo);
    EXPECT_FALSE(EsistonoArmatureAsta(m, 2, solo));
}

TEST(ModelloVerifiche, PoligoniStaffe)
{
    auto m = Esempio();
    const int col = Colonna(*m, 5, 1);
    vantor::TMatPointS pol;
    // Column 50x50, general-data cover of columns 3 cm.
    ASSERT_EQ(LeggiPoligoniStaffeAsta(*m, 1, col, pol, 0), 1);
    auto estremi = [](const vantor::TVetPointS& v) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& q : v) {
            x0 = std::min(x0, q.X), y0 = std::min(y0, q.Y), x1 = std::max(x1, q.X), y1 = std::max(y1, q.Y);
        }
        return std::array<float, 4>{x0, y0, x1, y1};
    };
    ASSERT_EQ(pol[0].size(), 4u);
    auto e = estremi(pol[0]);
    EXPECT_NEAR(e[0], 3, 1e-4);
    EXPECT_NEAR(e[1], 3, 1e-4);
    EXPECT_NEAR(e[2], 47, 1e-4);
    EXPECT_NEAR(e[3], 47, 1e-4);
    // The cover of the member's own rebar input wins, whatever the analysis.
    m->GestioneAste.setFerri(1, col, {FerriProva(5.0f)});
    ASSERT_EQ(LeggiPoligoniStaffeAsta(*m, 1, col, pol, 0), 1);
    e = estremi(pol[0]);
    EXPECT_NEAR(e[0], 5, 1e-4);
    EXPECT_NEAR(e[3], 45, 1e-4);
    // A cover that leaves no room gives no stirrup.
    m->GestioneAste.setFerri(1, col, {FerriProva(25.0f)});
    EXPECT_EQ(LeggiPoligoniStaffeAsta(*m, 1, col, pol, 0), 0);
    EXPECT_TRUE(pol.empty());
}

// ---------------------------------------------------------------------------
// Foundation nodes.

TEST(ModelloVerifiche, NodiDiFondazione)
{
    auto m = Esempio();
    // A foundation raft under bay 1-2-5-4 of storey 1, and a free node
    // inside it.
    const int r = m->InserisciSolaio(m->SolaiPlatee, {1, 2, 5, 4}, 1, 1);
    m->SolaiPlatee.MutElem(1, r).PlateaFondazione = 1;
    nubrel::TNodo libero;
    libero.Tipo = 1;
    libero.X = 250;
    libero.Y = 225;
    libero.Z = 320;
    const int nLibero = m->GestioneNodi.Inserisci(1, libero, 0, true);
    // A foundation-beam section on the beam 8-9 of storey 2.
    vantor2::TSezione f;
    f.Forma = 'F';
    f.Nome = "Trave di fondazione";
    f.NumMateriale = 1;
    const int tF = m->AggiungiTipologia(f);
    for (int n = 1; n <= m->GestioneAste.numElementi(2); ++n) {
        const auto a = m->GestioneAste.getAsta1(2, n);
        if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Filo1 == 8 && a.Filo2 == 9)
            m->GestioneAste.setTipSezione(2, n, tF);
    }
    m->GestioneNodi.MutElem(3, 1).NumVincolo = 4;

    struct Caso {
        int piano, nodo;
        bool fondazione;
    };
    const Caso casi[] = {
        {0, 1, true},        // restrained
        {0, 9, true},
        {3, 1, true},        // constraint number
        {1, 5, true},        // raft vertex
        {1, nLibero, true},  // inside the raft
        {1, 3, false},
        {2, 9, true},        // 'F' member
        {2, 7, false},
        {3, 5, false},       // top storey, plain frame
    };
    for (const auto& c : casi)
        EXPECT_EQ(NodoDiFondazione(c.piano, c.nodo, *m), c.fondazione) << c.piano << "/" << c.nodo;
    // Not a foundation raft: the panel counts no more.
    m->SolaiPlatee.MutElem(1, r).PlateaFondazione = 0;
    EXPECT_FALSE(NodoDiFondazione(1, 5, *m));
    EXPECT_FALSE(NodoDiFondazione(1, nLibero, *m));
}

// ---------------------------------------------------------------------------
// Outcome of a span with the model's assessment flag.

TEST(ModelloVerifiche, EsitoCampataSecondoLaValutazione)
{
    auto m = Esempio();
    auto c = std::make_unique<TCampata>();
    c->Mater = MatCA;
    // The ductile-mechanism deformation check of the SLU bending block was
    // run and failed: it counts only under an assessment.
    const std::size_t o = TCampata_Mat_CA::PreFleSLU + TCampataPreFleSLU::VerCapDefDs;
    c->Mat_CA.Norm.Set<uint8_t>(o, 1);
    c->Mat_CA.Norm.Set<uint8_t>(o + 1, 0);
    EXPECT_TRUE(c->Mat_CA.EsitoVerifiche(*m, true));
    EXPECT_TRUE(c->EsitoVerifiche(*m, true));
    CambiaDati(*m, [](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    EXPECT_FALSE(c->Mat_CA.EsitoVerifiche(*m, true));
    EXPECT_FALSE(c->EsitoVerifiche(*m, false));
}
