// Spans and columns whose concrete or steel is an existing building's, its
// properties from tests: the generation marks them existing from the
// materials, and the span check then assesses given bars and stirrups as
// built, without the code's least tension steel and stirrup spacing of new
// beams (NTC 2018 4.1.6.1.1), the column check given bars without the least
// steel of new columns (4.1.6.1.2). Under an assessment the bars found on
// site of any member are assessed as built too, whatever its materials.
// Reference values: riferimenti/campate_materiali_esistenti.py.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace {

// A 30 x 50 beam, bars 4 cm in (d = 46), C25/30 and B450C, a sagging moment
// of 2.0e5 daN·cm at three sections; bottom and top bars given, or none
// (designed).
TDatiCampataCA CampataEsistente(bool senzaMinimi, TFerriFacciaCA inf, TFerriFacciaCA sup)
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.B = 30;
    in.H = 50;
    in.Copriferro = 4;
    in.fck = 250, in.fyk = 4500;
    in.SenzaMinimi = senzaMinimi;
    in.Inferiori = inf;
    in.Superiori = sup;
    in.Luce = 500;
    in.Ascisse = {0, 250, 500};
    for (int k = 0; k < 3; ++k)
        in.Carichi.push_back({{0, 2.0e5f, 0, 0, 0, 0, 0, 0}});
    return in;
}

} // namespace

// Given 2 phi 10 at the bottom (1.5708 cm²), below the least 2.0451 cm²,
// carrying the moment (MRd/MEd at least 1.38): a new span fails and its record
// keeps the short face; an existing one passes with no rebar-quantity code.
// Designed bars keep the least steel either way.
TEST(CampateMaterialiEsistenti, MinimoTesoSoloPerLeCampateNuove)
{
    using P = checkdata::TCampataPreFleSLU;
    struct Caso {
        const char* nome;
        bool senzaMinimi, verificata;
        uint8_t codice;
    };
    const Caso casi[] = {{"nuova", false, false, 1}, {"esistente", true, true, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto cam = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(CampataEsistente(c.senzaMinimi, {2, 10}, {2, 10}), *cam, out);
        EXPECT_EQ(out.EsitoSezione, 0);
        EXPECT_NEAR(out.AsMinInf, 2.0451, 1e-3);
        EXPECT_GT(out.CoeffFlessione, 1.38);
        EXPECT_EQ(out.VerificataFlessione, c.verificata) << out.Messaggio;
        const auto pf = cam->Mat_CA.PreFle(0);
        EXPECT_EQ(pf.B(P::CodErrArmMinIntr), c.codice);
        EXPECT_EQ(pf.B(P::CodErrArmMinEstr), 0);
        if (c.codice != 0) {
            EXPECT_NEAR(pf.Get<float>(P::AreaMinNormIntr), 2.0451, 1e-3);
            EXPECT_NEAR(pf.Get<float>(P::AreaDispIntr), 1.5708, 1e-4);
        }

        auto prog = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA dis;
        VerificaCampataCA(CampataEsistente(c.senzaMinimi, {}, {}), *prog, dis);
        ASSERT_TRUE(dis.Progetto);
        for (const auto& s : dis.Sezioni)
            EXPECT_GE(s.AsInfRichiesta, 2.0451f - 1e-3f);
        EXPECT_TRUE(dis.VerificataFlessione) << dis.Messaggio;
    }
}

// Which materials make a member existing: the section type's concrete and
// its bars' steel, that of the bars put in for it, else the bar steel it is
// checked with (AcciaiSezioneCA); a stirrup steel or another steel does not.
TEST(CampateMaterialiEsistenti, EsistenteDaiMaterialiDellaSezione)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    using vantor2::TTipoMateriale;
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    for (const bool colonna : {false, true}) {
        const int tip = colonna ? 1 : 2;
        // Stirrups of a steel of their own.
        const int barre = AcciaiSezioneCA(*m, tip, 1, colonna).Barre;
        checkdata::PreferenzeVerifiche().Piano[1].b[colonna ? prefs::piano::Pil_CA_Sta_Mat
                                                            : prefs::piano::Tra_CA_Sta_Mat] =
            static_cast<uint8_t>(barre % 9 + 1);
        const auto acc = AcciaiSezioneCA(*m, tip, 1, colonna);
        ASSERT_GE(acc.Barre, 1);
        ASSERT_GE(acc.Staffe, 1);
        ASSERT_NE(acc.Staffe, acc.Barre);
        int altro = 1;
        while (altro == acc.Barre || altro == acc.Staffe)
            ++altro;
        struct Caso {
            TTipoMateriale tipo;
            int numero;
            bool atteso;
        };
        const Caso casi[] = {{TTipoMateriale::Cls, m->EditorTipologie.Tipologia(tip).NumMateriale, true},
                             {TTipoMateriale::Cls, 7, false},
                             {TTipoMateriale::AcciaioArmature, acc.Barre, true},
                             {TTipoMateriale::AcciaioArmature, acc.Staffe, false},
                             {TTipoMateriale::AcciaioArmature, altro, false}};
        for (const auto& c : casi) {
            SCOPED_TRACE(testing::Message() << colonna << " " << static_cast<int>(c.tipo) << " " << c.numero);
            EXPECT_FALSE(EsistenteSezioneCA(*m, tip, 1, colonna));
            m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.setEsistente(c.tipo, c.numero, true); });
            EXPECT_EQ(EsistenteSezioneCA(*m, tip, 1, colonna), c.atteso);
            m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.setEsistente(c.tipo, c.numero, false); });
        }
        // The steel of the bars put in for the member counts as well.
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setEsistente(TTipoMateriale::AcciaioArmature, altro, true);
        });
        EXPECT_FALSE(EsistenteSezioneCA(*m, tip, 1, colonna));
        EXPECT_TRUE(EsistenteSezioneCA(*m, tip, 1, colonna, altro));
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setEsistente(TTipoMateriale::AcciaioArmature, altro, false);
        });
        // Bars put in of a new steel: the storey's bar steel from tests does
        // not make the member existing.
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setEsistente(TTipoMateriale::AcciaioArmature, acc.Barre, true);
        });
        EXPECT_TRUE(EsistenteSezioneCA(*m, tip, 1, colonna));
        EXPECT_FALSE(EsistenteSezioneCA(*m, tip, 1, colonna, altro));
        m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setEsistente(TTipoMateriale::AcciaioArmature, acc.Barre, false);
        });
    }
    EXPECT_FALSE(EsistenteSezioneCA(*m, 99, 1, false));

    nubrel::TFerriAsta f;
    f.NumSezione = 1;
    f.NumMateriale = 3;
    m->GestioneAste.setFerri(1, 1, {f});
    EXPECT_EQ(AcciaioFerriAstaCA(*m, 1, 1), 3);
    EXPECT_EQ(AcciaioFerriAstaCA(*m, 1, 2), 0);
}

// The example building with one beam and one column of a concrete from
// tests: their span and column are existing, every other one new.
TEST(CampateMaterialiEsistenti, CampataEColonnaEsistentiNelModello)
{
    nubrel::TPianoNum trave{-1, -1}, pilastro{-1, -1};
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "campate_materiali_esistenti", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) {
            ed.Cls(2) = vantor2::MaterClsDaClasse(25, 30);
            ed.setEsistente(vantor2::TTipoMateriale::Cls, 2, true);
        });
        vantor2::TSezione tra = m.EditorTipologie.Tipologia(2), pil = m.EditorTipologie.Tipologia(1);
        tra.NumMateriale = pil.NumMateriale = 2;
        tra.Nome = "Trave esistente 30x50";
        pil.Nome = "Pilastro esistente 50x50";
        const int tTra = m.AggiungiTipologia(tra), tPil = m.AggiungiTipologia(pil);
        for (int n = 1; n <= m.GestioneAste.numElementi(1); ++n) {
            const auto& a = m.GestioneAste.getAsta1(1, n);
            if (a.Sezione == 2 && trave.Num < 0) {
                trave = {1, n};
                m.GestioneAste.setTipSezione(1, n, tTra);
            } else if (a.Sezione == 1 && pilastro.Num < 0) {
                pilastro = {1, n};
                m.GestioneAste.setTipSezione(1, n, tPil);
            }
        }
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_GT(trave.Num, 0);
    ASSERT_GT(pilastro.Num, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    const int gTrave = e->Modello.GestioneAste.getIdGlobale(trave.Piano, trave.Num);
    const int gPilastro = e->Modello.GestioneAste.getIdGlobale(pilastro.Piano, pilastro.Num);

    int esistenti = 0, nuove = 0;
    std::unique_ptr<checkdata::TCampata> esistente, nuova;
    checkdata::TCampata::FileApri(false);
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        ASSERT_GE(c->Aste.Conta(), 1);
        const bool attesa = c->Aste.Id[1].Glob == gTrave;
        EXPECT_EQ(c->Esistente, attesa) << k;
        ++(attesa ? esistenti : nuove);
        if (attesa)
            esistente = std::move(c);
        else if (!nuova && c->Piano == trave.Piano && c->Mater == checkdata::MatCA && c->Forma != u'F')
            nuova = std::move(c);
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_EQ(esistenti, 1);
    EXPECT_GT(nuove, 0);

    // The two spans checked with 2 phi 10 on each face at every section
    // (1.5708 cm², below the least 2.0451 cm² of a 30 x 50 beam in C25/30):
    // the new one keeps the short face in its record, the existing one not.
    ASSERT_TRUE(esistente && nuova);
    const auto nuovaIntatta = std::make_unique<checkdata::TCampata>(*nuova);
    for (auto* c : {nuova.get(), esistente.get()}) {
        SCOPED_TRACE(c->Esistente ? "esistente" : "nuova");
        std::vector<TRisorseVerifica::TSezioneFlessione> sezioni;
        {
            TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
            r.SezioniCampata = &sezioni;
            auto prova = std::make_unique<checkdata::TCampata>(*c);
            VerificaCampataCAModello(*prova, r);
        }
        ASSERT_FALSE(sezioni.empty());
        std::vector<TRisorseVerifica::TSezioneData> date;
        for (const auto& z : sezioni)
            date.push_back({z.x, 2, 2, 10, 10});
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        r.SezioniDateCampata = &date;
        VerificaCampataCAModello(*c, r);
        using P = checkdata::TCampataPreFleSLU;
        const auto pf = c->Mat_CA.PreFle(0);
        const bool corta = pf.B(P::CodErrArmMinIntr) != 0 || pf.B(P::CodErrArmMinEstr) != 0;
        EXPECT_EQ(corta, !c->Esistente);
        if (pf.B(P::CodErrArmMinIntr) != 0) {
            EXPECT_NEAR(pf.Get<float>(P::AreaDispIntr), 1.5708, 1e-4);
        }

        // Its stirrups given as two legs of phi 14 340 mm apart in every
        // zone: strong enough, but beyond three a metre (333 mm, NTC 2018
        // 4.1.6.1.1): a new span's detailing code, none for the existing one.
        auto st = StaffeCampataCA(*c);
        ASSERT_TRUE(st.has_value());
        st->Diametro = 14;
        st->Bracci = 2;
        st->Passi = {340, 340, 340};
        ASSERT_GT(st->Passi[1], 333.3f);
        ImpostaStaffeCampataCA(*c, *st);
        TRisorseVerifica r2(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        r2.SezioniDateCampata = &date;
        VerificaCampataCAModello(*c, r2);
        const int cod = c->Mat_CA.Taglio(0).B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio);
        EXPECT_EQ(cod == 152 || cod == 153, !c->Esistente) << cod;
    }

    esistenti = nuove = 0;
    std::unique_ptr<checkdata::TColonna> colEsistente, colNuova;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        ASSERT_GE(c->Aste.Conta(), 1);
        const bool attesa = c->Aste.Id[1].Glob == gPilastro;
        EXPECT_EQ(c->Esistente, attesa) << k;
        ++(attesa ? esistenti : nuove);
        if (attesa)
            colEsistente = std::move(c);
        else if (!colNuova && c->Piano == pilastro.Piano && c->Mater == checkdata::MatCA)
            colNuova = std::move(c);
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(esistenti, 1);
    EXPECT_GT(nuove, 0);

    // The two 50 x 50 columns given 4 phi 12 at the corners (4.5239 cm²,
    // below the least 0.3 % of the section, 7.5 cm², NTC 2018 4.1.6.1.2):
    // the new one records the short steel, the existing one not.
    ASSERT_TRUE(colEsistente && colNuova);
    const auto colNuovaIntatta = std::make_unique<checkdata::TColonna>(*colNuova);
    ASSERT_LT(4.5239, 7.5); // the given steel and the least, by the reference script
    for (auto* c : {colNuova.get(), colEsistente.get()}) {
        SCOPED_TRACE(c->Esistente ? "pilastro esistente" : "pilastro nuovo");
        auto pf = c->Mat_CA.PreFle(0);
        for (std::size_t k = 0; k < 3; ++k) {
            TArmInSezTrasv a;
            a.NumFerriA1 = 4;
            a.DiamA1 = 12;
            a.Scrivi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k);
        }
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*c, r);
        EXPECT_EQ(c->Mat_CA.PreFle(0).CodiceSlu(SlotPilastro::AreaMinima),
                  c->Esistente ? 0 : CodiceVerifica::AreaInferioreMinimi);
    }
    // The same building under an assessment, the new beam and column given
    // the bars found on site (the model's bars of their members): their
    // given bars are assessed as built whatever their materials, the minima
    // of new members waived. Without bars put in for a member, or outside an
    // assessment, the minima stay.
    using nubrel::TTipoCalcoloIndicatore;
    struct CasoValutazione {
        TTipoCalcoloIndicatore Intervento;
        bool Ferri, ComeCostruiti;
    };
    const CasoValutazione valutazioni[] = {{TTipoCalcoloIndicatore::Progetto, true, false},
                                           {TTipoCalcoloIndicatore::Vulnerabilita, false, false},
                                           {TTipoCalcoloIndicatore::Vulnerabilita, true, true}};
    for (const auto& v : valutazioni) {
        SCOPED_TRACE(testing::Message() << "intervento " << static_cast<int>(v.Intervento) << " ferri " << v.Ferri);
        e->Modello.ModificaDatiGenerali(
            [&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = v.Intervento; });
        for (const auto* aste : {&nuovaIntatta->Aste, &colNuovaIntatta->Aste}) {
            // The bars found on site those the checks below are given: 2 phi
            // 10 on each face of the beam, 4 phi 12 at the column's corners,
            // phi 8 ties at 20 cm.
            std::vector<nubrel::TFerriAsta> ferri;
            if (v.Ferri) {
                nubrel::TSchemaFerriRettangolo s;
                s.copriferro = 4, s.diametroStaffe = 8, s.passoStaffe = 20;
                s.diametro = aste == &nuovaIntatta->Aste ? 10 : 12;
                ferri.push_back(aste == &nuovaIntatta->Aste ? nubrel::FerriRettangolo(30, 50, s)
                                                            : nubrel::FerriRettangolo(50, 50, s));
            }
            e->Modello.GestioneAste.setFerri(aste->Id[1].LocPia, aste->Id[1].LocNum, ferri);
            EXPECT_EQ(FerriComeCostruitiCA(e->Modello, *aste), v.ComeCostruiti);
        }
        auto c = std::make_unique<checkdata::TCampata>(*nuovaIntatta);
        ASSERT_FALSE(c->Esistente);
        std::vector<TRisorseVerifica::TSezioneFlessione> sezioni;
        {
            TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
            r.SezioniCampata = &sezioni;
            auto prova = std::make_unique<checkdata::TCampata>(*c);
            VerificaCampataCAModello(*prova, r);
        }
        ASSERT_FALSE(sezioni.empty());
        std::vector<TRisorseVerifica::TSezioneData> date;
        for (const auto& z : sezioni)
            date.push_back({z.x, 2, 2, 10, 10});
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        r.SezioniDateCampata = &date;
        VerificaCampataCAModello(*c, r);
        using P = checkdata::TCampataPreFleSLU;
        const auto pf = c->Mat_CA.PreFle(0);
        EXPECT_EQ(pf.B(P::CodErrArmMinIntr) != 0 || pf.B(P::CodErrArmMinEstr) != 0, !v.ComeCostruiti);

        auto col = std::make_unique<checkdata::TColonna>(*colNuovaIntatta);
        ASSERT_FALSE(col->Esistente);
        auto pc = col->Mat_CA.PreFle(0);
        for (std::size_t k = 0; k < 3; ++k) {
            TArmInSezTrasv a;
            a.NumFerriA1 = 4;
            a.DiamA1 = 12;
            a.Scrivi(pc.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k);
        }
        TRisorseVerifica rc(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*col, rc);
        EXPECT_EQ(col->Mat_CA.PreFle(0).CodiceSlu(SlotPilastro::AreaMinima),
                  v.ComeCostruiti ? 0 : CodiceVerifica::AreaInferioreMinimi);
    }
}
