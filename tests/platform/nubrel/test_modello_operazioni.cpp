#include <gtest/gtest.h>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"

using namespace nubrel;

namespace {
std::unique_ptr<TInputMovra> Esempio()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    return m;
}
} // namespace

TEST(ModelloEsempio, ContenutoEQuery)
{
    const auto m = Esempio();
    EXPECT_EQ(m->FiliFissi.numFili(), 9);
    EXPECT_EQ(m->numPianiUsati(), 3);
    EXPECT_EQ(m->GestioneNodi.getNumElemsGlob(), 4 * 9);
    // 12 beams per storey 0..3, 9 columns per storey 1..3.
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 4 * 12 + 3 * 9);
    EXPECT_EQ(m->SolaiMaglie.getNumElemsGlob(), 12);
    EXPECT_EQ(m->Carichi.getNumElemsGlob(), 3 * 6);
    EXPECT_EQ(m->Telai.numElems(), 6);

    const auto n = m->GestioneNodi.getNodo(2, 5);
    EXPECT_FLOAT_EQ(n.X, 500);
    EXPECT_FLOAT_EQ(n.Y, 450);
    EXPECT_FLOAT_EQ(n.Z, 640);
    EXPECT_EQ(m->GestioneNodi.getNodo(0, 1).Vincoli, 63);

    const auto p = m->Pilastri.getPilastro(5, 2);
    EXPECT_EQ(p.Sezione, 1);
    EXPECT_FLOAT_EQ(p.Altezza, 320);
    const auto col = m->GestioneAste.getAsta1(2, p.NumAsta);
    EXPECT_EQ(col.TipoAsta, TTipoAsta::Pilastro);
    EXPECT_EQ(col.Filo1, 5);
    EXPECT_EQ(col.Piano1, 1);
    EXPECT_EQ(m->Pilastri.getPilastro(5, 0).Sezione, 0);

    const int t = m->Travi.getNumTraveFF(6, 5, 1);
    ASSERT_GT(t, 0);
    EXPECT_EQ(m->GestioneAste.getAsta1(1, m->Travi.getTrave(t, 1).NumAsta).Sezione, 2);
    EXPECT_EQ(m->Travi.getNumTraveFF(1, 9, 1), 0);
    EXPECT_EQ(m->SolaiMaglie.getNumMagliaFF(2, 5, 1, 0), 1);  // bay 1-2-5-4 runs 2 -> 5
    EXPECT_EQ(m->SolaiMaglie.getNumMagliaFF(2, 5, 1, 1), 2);  // bay 2-3-6-5 runs 5 -> 2
    EXPECT_EQ(m->SolaiMaglie.getElencoFiliFissi(1, 4), "5-6-9-8");
    EXPECT_FLOAT_EQ(m->SolaiMaglie.getMaglia(1, 3).G1, 300);

    // Global numbering runs storey by storey.
    const int g = m->GestioneAste.getIdGlobale(2, 3);
    int s = -1, k = -1;
    TAstaMovra a;
    m->GestioneAste.getAstaGlob(g, s, k, a);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(k, 3);
    EXPECT_EQ(m->getAsteNodo(1, 5).size(), 2u + 4u); // column below, column above, four beams

    const auto& dg = m->DatiGenModello;
    EXPECT_EQ(dg.getPosAzione(1), 1);
    EXPECT_EQ(dg.getPosAzione(14), 2);
    EXPECT_EQ(dg.getPosAzione(2), 3);
    EXPECT_EQ(dg.getPosAzione(3), 0); // no temperature change
    EXPECT_EQ(dg.getPosAzione(6), 0); // no vertical component
    EXPECT_EQ(dg.getPosAzione(9), 8);
    EXPECT_EQ(dg.GetNumAzioniFisse(0), 7); // G1, G2, Q, torsion X, torsion Y, X, Y
    EXPECT_EQ(dg.getPosAzione(9), dg.GetNumAzioniFisse(0) + 1);
    EXPECT_EQ(dg.GetNomiAzioni(0).size(), 8u);
    EXPECT_EQ(dg.GetNomiAzioni(0)[2], "Permanenti non strutturali");
    EXPECT_EQ(dg.getCodiceDuttilita(), 'B');
    EXPECT_DOUBLE_EQ(dg.getQuotaPiano(3), 960);
    EXPECT_EQ(dg.getNomeSolaio(1), "Laterocemento 20+4");
    EXPECT_DOUBLE_EQ(m->calcolaCoefC1(), 0.075);
    EXPECT_GT(dg.zonaSismicaPerCalcolo(), 0);
    bool frpCls, frpNodi, cam, camicie, frpMur;
    m->getTipiConsolidamentiValidi(frpCls, frpNodi, cam, camicie, frpMur);
    EXPECT_TRUE(cam);
    EXPECT_FALSE(frpMur);
    EXPECT_FALSE(m->ePilHZero(2, p.NumAsta));
}

TEST(ModelloEsempio, GeometriaELimitiTensionali)
{
    const auto m = Esempio();
    EXPECT_DOUBLE_EQ(m->SolaiMaglie.getArea(1, 1), 500.0 * 450.0);
    std::vector<int> nodi;
    const auto p = m->SolaiMaglie.getPoligono3D(4, 2, &nodi);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(nodi, (std::vector<int>{5, 6, 9, 8}));
    EXPECT_FLOAT_EQ(p[1].X, 1000);
    EXPECT_FLOAT_EQ(p[1].Z, 640);
    const int w = m->InserisciMuro(4, 7, 1, 30, 0, 1);
    EXPECT_FLOAT_EQ(m->Muri.getLunghezza(w, 1), 450);
    const auto pm = m->Muri.getPoligono3D(w, 1);
    EXPECT_FLOAT_EQ(pm[2].Z, 320);
    EXPECT_EQ(m->Muri.getNumMuroFF(7, 4, 1), w);
    // NTC 2018 §4.1.2.2.5: 0.60 fck for C25/30, 0.80 fyk for B450C.
    EXPECT_NEAR(m->DatiGenModello.getTensLimCLS(0, 1, 0.60), 150.0, 1e-3);
    EXPECT_NEAR(m->DatiGenModello.getTensLimACC(1, 1, 0.80), 3600.0, 1e-3);
}

TEST(ModelloEsempio, TravaturaERichiesteAllOspite)
{
    const auto m = Esempio();
    // A member turned into a lattice girder.
    TElementoAsta e = m->GestioneAste.Elem(1, 1);
    e.Asta.SottoTipo = TTipoElementoAsta::Travatura;
    m->GestioneAste.Sostituisci(1, 1, e, GetEventoModifica_Info(12, 4), true);
    EXPECT_THROW(m->ModificaTravatura(1, 2, false), vantor::EMovra);
    EXPECT_FALSE(m->ModificaTravatura(1, 1, false)); // no handler: nothing changes
    int nodi = 3;
    m->OnInputTravRet.Sottoscrivi([&](bool, TTRV_Dati& t, bool& modificata) {
        t.Nodi.resize(static_cast<std::size_t>(nodi));
        t.Aste = {{1, 0, 1}};
        t.Appoggio1 = 0;
        modificata = true;
    });
    EXPECT_TRUE(m->ModificaTravatura(1, 1, false));
    EXPECT_EQ(m->GestioneAste.Elem(1, 1).Travatura.at(0).Nodi.size(), 3u);
    nodi = 151;
    EXPECT_THROW(m->ModificaTravatura(1, 1, false), vantor::EMovra);
    EXPECT_EQ(m->GestioneAste.Elem(1, 1).Travatura.at(0).Nodi.size(), 3u);
    m->Annulla();
    EXPECT_TRUE(m->GestioneAste.Elem(1, 1).Travatura.empty());

    TEventoGetDatiPilComp_Info info;
    uint8_t sp = 0;
    float jt = 0, peso = 0;
    EXPECT_FALSE(m->ChiediDatiPilComp(info, sp, jt, peso));
    m->OnDatiPilComp.Sottoscrivi([](const TEventoGetDatiPilComp_Info& i, uint8_t& s, float& j, float& p) { s = i.SpessoreMinimo; j = 1; p = 2; });
    info.SpessoreMinimo = 6;
    EXPECT_TRUE(m->ChiediDatiPilComp(info, sp, jt, peso));
    EXPECT_EQ(sp, 6);

    vantor2::TTipologiaPlinti tp;
    tp.B = tp.L = 150; tp.H = 60;
    m->EditorTipologiePlinti.Aggiungi(tp);
    TPlinto pl;
    pl.Tipo = 1;
    m->ImpostaPlinto(5, 0, pl);
    m->OnCalcolaMollePlinti.Sottoscrivi([](const vantor2::TTipologiaPlinti& t, const vantor2::TMaterCls& c, float, float,
                                            vantor::TArrayChk<float, 1, 6>& k) { k[3] = t.B * c.Ec; });
    EXPECT_FLOAT_EQ(m->CalcolaMollePlinto(5, 0)[3], 150 * m->EditorMateriali.Cls(1).Ec);
    EXPECT_FLOAT_EQ(m->CalcolaMollePlinto(4, 0)[3], 0);
}

TEST(ModelloDatiGenerali, CondizioniDiCarico)
{
    struct Caso { vantor::TNormativa norma; uint8_t zona, escludi, verticale, utente; std::vector<int> azioni; };
    const Caso casi[] = {
        {vantor::TNormativa::DM2018, 0, 0, 0, 0, {1, 14, 2}},
        {vantor::TNormativa::Eurocodici, 0, 0, 0, 2, {1, 2, 9, 9}},
        {vantor::TNormativa::DM2008, 2, 0, 0, 0, {1, 14, 2, 7, 8, 4, 5}},
        {vantor::TNormativa::DM2018, 2, 0, 1, 1, {1, 14, 2, 7, 8, 4, 5, 6, 9}},
        {vantor::TNormativa::Eurocodici, 2, 0, 0, 0, {1, 2, 7, 8, 4, 5}},
        {vantor::TNormativa::DM2018, 2, 1, 1, 1, {1, 14, 2, 9}}, // seismic calculation excluded
    };
    for (const auto& c : casi) {
        TDatiGen d;
        auto& s = d.StrutturaDatiGenerali;
        s.Codici.Normativa = c.norma;
        s.Sito.ZonaSismica = c.zona;
        s.Opzioni.EscludiSismico = c.escludi;
        s.Sito.ComponenteVerticale = c.verticale;
        s.Azioni.NumAzioniUtente = c.utente;
        EXPECT_EQ(d.GetAzioniValide(), c.azioni);
        EXPECT_EQ(d.zonaSismicaPerCalcolo() > 0, c.zona > 0 && c.escludi == 0);
        const int pos9 = d.getPosAzione(9);
        EXPECT_EQ(pos9, c.utente > 0 ? d.GetNumAzioniFisse() + 1 : 0);
    }
    TDatiGen d;
    d.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::Eurocodici;
    d.StrutturaDatiGenerali.Codici.ClasseDuttilita = 1;
    EXPECT_EQ(d.getCodiceDuttilita(), 'H');
    d.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::DM2018;
    EXPECT_EQ(d.getCodiceDuttilita(), 'A');
    d.StrutturaDatiGenerali.Codici.ClasseDuttilita = 4;
    EXPECT_EQ(d.getCodiceDuttilita(), 'N');
    d.StrutturaDatiGenerali.Sito.Smorzamento = 30; // sqrt(10/35) < 0.55: the floor holds
    EXPECT_DOUBLE_EQ(d.getCoeffSmorz(true), 0.55);
    d.StrutturaDatiGenerali.Sito.Smorzamento = 5;
    EXPECT_DOUBLE_EQ(d.getCoeffSmorz(true), 1.0);
    EXPECT_THROW(d.getTensLimCLS(0, 1, 0.6), vantor::ESituazioneNonPrevista); // not attached to a model
}

TEST(ModelloEsempio, IndiciControllati)
{
    const auto m = Esempio();
    EXPECT_THROW(m->GestioneNodi.getNodo(1, 10), vantor::ERangeError);
    EXPECT_THROW(m->GestioneNodi.getNodo(52, 1), vantor::ERangeError);
    EXPECT_THROW(m->GestioneAste.getAsta1(1, 0), vantor::ERangeError);
    EXPECT_THROW(m->GestioneAste.getAstaGlob(m->GestioneAste.getNumElemsGlob() + 1), vantor::ERangeError);
    EXPECT_THROW(m->Muri.getMuro(1, 1), vantor::ERangeError);
    EXPECT_THROW(m->FiliFissi.getFilo(10), vantor::ERangeError);
    EXPECT_THROW(m->DatiGenModello.getNomePiano(52), vantor::ERangeError);
    EXPECT_THROW(m->GestioneAste.setIndiceSLD(1, 1, 40000), vantor::EIntOverflow);
    EXPECT_THROW(m->Pilastri.getPilastro(0, 1), vantor::ERangeError);
    EXPECT_EQ(m->Pilastri.getPilastro(500, 1).Sezione, 0); // a line without a column
}

TEST(ModelloEsempio, InputNonValidoRifiutato)
{
    const auto m = Esempio();
    EXPECT_THROW(m->InserisciPilastro(5, 1, 1), vantor::EMovra);          // already there
    EXPECT_THROW(m->InserisciPilastro(5, 4, 1), vantor::EMovra);          // storey not defined
    EXPECT_THROW(m->InserisciTrave(1, 1, 1, 2), vantor::EMovra);
    EXPECT_THROW(m->InserisciTrave(1, 2, 1, 9), vantor::ERangeError);     // no such section type
    EXPECT_THROW(m->InserisciSolaio(m->SolaiMaglie, {1, 2}, 1, 1), vantor::EMovra);
    EXPECT_THROW(m->InserisciSolaio(m->SolaiMaglie, {1, 2, 3}, 1, 1), vantor::EMovra); // collinear
    EXPECT_THROW(m->InserisciSolaio(m->SolaiMaglie, {1, 2, 5}, 1, 2), vantor::ERangeError); // no floor type 2
    EXPECT_THROW(m->AggiungiFiloFisso(500, 450), vantor::EMovra);         // duplicate position
    EXPECT_THROW(m->CancellaFiloFisso(5), vantor::EMovra);                // used
    EXPECT_THROW(m->ImpostaPiano(2, "x", -1), vantor::EMovra);
    EXPECT_THROW(m->ModificaDatiGenerali([](TStrutturaDatiGenerali& d) { d.Azioni.NumAzioniUtente = 21; }), vantor::EMovra);
    try {
        m->CancellaFiloFisso(5);
    } catch (const vantor::EMovra& e) {
        EXPECT_EQ(e.Messaggio(), "Il filo fisso 5 è usato dal modello e non può essere eliminato");
    }
    EXPECT_FALSE(m->PuoAnnullare()); // refused changes leave no trace
}

namespace {
std::vector<uint8_t> Byte(const TInputMovra& m)
{
    vantor::TFlussoMemoria f;
    ScriviModello(m, f, VersioneModelloCorrente);
    return f.Dati();
}
} // namespace

TEST(ModelloAnnulla, UnGruppoAnnullaTutteLeSueOperazioni)
{
    const auto m = Esempio();
    const auto iniziale = Byte(*m);
    std::vector<std::pair<int32_t, bool>> notifiche;
    m->OnModifica.Sottoscrivi([&](int32_t info, bool ultima) { notifiche.emplace_back(info, ultima); });

    // One group of three changes on different collections.
    TCarDist q;
    q.QzGlob = -500;
    m->GestioneAste.setCaricoRipAsta(1, 1, 2, 0, q, q, false);
    m->GestioneNodi.setVincoliEsterni(3, 1, 7, false);
    m->InserisciMuro(1, 2, 1, 30, 0, 1, false);
    const int32_t info = GetEventoModifica_Info(CodiceElemento::Muri, CodiceOperazione::CreatiPiu);
    m->terminaGruppoOpInput(info);
    const auto dopo = Byte(*m);
    ASSERT_NE(dopo, iniziale);
    ASSERT_EQ(notifiche.size(), 4u);
    EXPECT_FALSE(notifiche[0].second);
    EXPECT_EQ(notifiche.back(), std::make_pair(info, true));

    ASSERT_TRUE(m->PuoAnnullare());
    m->Annulla();
    EXPECT_EQ(Byte(*m), iniziale);
    EXPECT_EQ(notifiche.back(), std::make_pair(info, true));
    EXPECT_FALSE(m->PuoAnnullare());
    ASSERT_TRUE(m->PuoRipetere());
    m->Ripeti();
    EXPECT_EQ(Byte(*m), dopo);

    // A new change after an undo clears the redo list.
    m->Annulla();
    m->GestioneNodi.setCoordinate(3, 1, 1, 2, 3);
    EXPECT_FALSE(m->PuoRipetere());
    m->Annulla();
    EXPECT_EQ(Byte(*m), iniziale);
}

TEST(ModelloAnnulla, GruppiSuccessiviEOperazioneTemporanea)
{
    const auto m = Esempio();
    const auto iniziale = Byte(*m);
    const int f = m->AggiungiFiloFisso(1500, 0);           // one group: the line and its nodes on every storey
    EXPECT_EQ(m->GestioneNodi.numElementi(3), 10);
    const auto conFilo = Byte(*m);
    m->InserisciPilastro(f, 1, 1);                          // a second group: member and column record
    EXPECT_EQ(m->Pilastri.getPilastro(f, 1).Sezione, 1);
    m->CancellaAsta(1, m->Pilastri.getPilastro(f, 1).NumAsta);
    EXPECT_EQ(m->Pilastri.getPilastro(f, 1).Sezione, 0);
    m->Annulla();
    EXPECT_EQ(m->Pilastri.getPilastro(f, 1).Sezione, 1);
    m->Annulla();
    EXPECT_EQ(Byte(*m), conFilo);
    m->Annulla();
    EXPECT_EQ(Byte(*m), iniziale);
    EXPECT_EQ(m->GestioneNodi.numElementi(3), 9);

    // A pending operation is cancelled as a whole and leaves nothing to undo.
    int annullate = 0;
    m->OnAnnullaOpTemp.Sottoscrivi([&] { ++annullate; });
    m->GestioneNodi.setCoordinate(1, 1, 9, 9, 9, false);
    m->GestioneNodi.setCoordinate(1, 2, 9, 9, 9, false);
    m->annullaOpTemp();
    EXPECT_EQ(annullate, 1);
    EXPECT_EQ(Byte(*m), iniziale);
    EXPECT_FALSE(m->PuoAnnullare());
}

// An edit refused half-way is taken back as if never made: before, the
// take-back went through undo, so it left a redo entry that replayed the
// refused half and lost the user's own redo list.
TEST(ModelloAnnulla, ModificaRifiutataNonLasciaRipetizioni)
{
    const auto m = Esempio();
    const auto iniziale = Byte(*m);
    m->GestioneNodi.setCoordinate(1, 1, 5, 5, 320);
    const auto spostato = Byte(*m);
    m->Annulla();
    ASSERT_TRUE(m->PuoRipetere());

    auto rifiutata = [&] {
        m->GestioneNodi.setCoordinate(1, 2, 9, 9, 9, false);
        m->GestioneNodi.setCoordinate(1, 3, 9, 9, 9, false);
        throw vantor::EMovra("rifiutata");
    };
    int notifiche = 0;
    m->OnModifica.Sottoscrivi([&](int32_t, bool ultima) { notifiche += ultima; });
    EXPECT_THROW(Atomico(*m, rifiutata), vantor::EMovra);
    EXPECT_EQ(Byte(*m), iniziale);
    EXPECT_FALSE(m->GruppoAperto());
    EXPECT_FALSE(m->PuoAnnullare());
    EXPECT_EQ(notifiche, 1); // the views redraw the model taken back
    ASSERT_TRUE(m->PuoRipetere());
    m->Ripeti(); // the user's redo, not the refused half
    EXPECT_EQ(Byte(*m), spostato);
    EXPECT_FALSE(m->PuoRipetere());

    // A temporary operation cancelled keeps the redo list too; one closed drops it.
    m->Annulla();
    m->GestioneNodi.setCoordinate(1, 2, 9, 9, 9, false);
    m->annullaOpTemp();
    EXPECT_TRUE(m->PuoRipetere());
    EXPECT_EQ(Byte(*m), iniziale);
    m->GestioneNodi.setCoordinate(1, 2, 9, 9, 9, false);
    m->terminaGruppoOpInput(0);
    EXPECT_FALSE(m->PuoRipetere());
    m->Annulla();
    EXPECT_EQ(Byte(*m), iniziale);
}

TEST(ModelloAnnulla, FiliTelaiETipologie)
{
    const auto m = Esempio();
    const auto iniziale = Byte(*m);
    const int w = m->InserisciMuro(2, 5, 2, 25, 0, 1);
    m->ModificaFiloFisso(5, 520, 460);
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(3, 5).X, 520);
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(3, 5).Z, 960);
    EXPECT_FLOAT_EQ(m->Muri.getMuro(w, 2).Y2, 460);
    EXPECT_THROW(m->ModificaFiloFisso(5, 0, 0), vantor::EMovra); // on line 1
    m->CancellaTelaio(2);
    EXPECT_EQ(m->Telai.getFili(2), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_THROW(m->CancellaTipologia(1), vantor::EMovra);
    vantor2::TSezione s;
    s.Nome = "Libera"; s.D[1] = 20; s.D[2] = 20; s.NumMateriale = 1;
    const int t = m->AggiungiTipologia(s);
    EXPECT_EQ(t, 3);
    s.D[2] = 40;
    m->ModificaTipologia(t, s);
    EXPECT_FLOAT_EQ(m->EditorTipologie.Tipologia(t).D[2], 40);
    s.NumMateriale = 0;
    EXPECT_THROW(m->ModificaTipologia(t, s), vantor::EMovra);
    m->CancellaTipologia(t);
    EXPECT_EQ(m->EditorTipologie.numTipologie(), 2);
    for (int i = 0; i < 6; ++i)
        m->Annulla();
    EXPECT_EQ(Byte(*m), iniziale);
}

TEST(ModelloAnnulla, DatiGeneraliEColonneStrati)
{
    const auto m = Esempio();
    int32_t ricevuta = 0;
    m->OnModifica.Sottoscrivi([&](int32_t info, bool) { ricevuta = info; });
    m->ModificaDatiGenerali([](TStrutturaDatiGenerali& d) { d.Sito.ClasseUso = 4; }, {1, 4});
    EXPECT_EQ(ricevuta, GetEventoModifica_Info(1, 4, {1, 4}));
    EXPECT_DOUBLE_EQ(m->DatiGenModello.getCoeffProt(), 1.4);
    m->Annulla();
    EXPECT_DOUBLE_EQ(m->DatiGenModello.getCoeffProt(), 1.0);

    // A strata column used by a plinth is not deleted; deleting an earlier
    // one moves the plinths' column number down.
    vantor2::TColStrato a, b;
    a.Nome = "A"; b.Nome = "B";
    m->ColonneStratigrafiche->aggiungiColonna(a);
    m->ColonneStratigrafiche->aggiungiColonna(b);
    vantor2::TTipologiaPlinti tp;
    tp.B = tp.L = 100; tp.H = 50;
    m->EditorTipologiePlinti.Aggiungi(tp);
    TPlinto p;
    p.Tipo = 1; p.ColonnaStrati = 2;
    m->ImpostaPlinto(1, 0, p);
    EXPECT_EQ(m->GestioneNodi.getNodo(0, 1).TipoPlinto, 1);
    bool chiesto = false;
    m->OnTipologiaStratiEliminaColonna.Sottoscrivi([&](int, bool&) { chiesto = true; });
    EXPECT_FALSE(m->eliminaColonnaStrati(2));
    EXPECT_TRUE(chiesto);
    EXPECT_TRUE(m->eliminaColonnaStrati(1));
    EXPECT_EQ(m->Plinti.getStrato(1, 0), 1);
    EXPECT_EQ(m->ColonneStratigrafiche->caricaListaNomiColonne(), std::vector<std::string>{"B"});
    m->Annulla();
    EXPECT_EQ(m->Plinti.getStrato(1, 0), 2);
    EXPECT_EQ(m->ColonneStratigrafiche->numColonne(), 2);
}

TEST(ModelloEventi, RichiesteDellaComponente)
{
    TInputMovra m;
    int telai = 0, salva = 0;
    const int k = m.OnModelTelai.Sottoscrivi([&] { ++telai; });
    m.OnSalva.Sottoscrivi([&] { ++salva; });
    m.RichiediModellazioneTelai();
    m.RichiediSalvataggio();
    m.OnModelTelai.Revoca(k);
    m.RichiediModellazioneTelai();
    EXPECT_EQ(telai, 1);
    EXPECT_EQ(salva, 1);
    EXPECT_FALSE(m.RichiediRisultati(1, 5));
    m.OnVisRisultati.Sottoscrivi([](int, int id, bool& ok) { ok = id > 0; });
    EXPECT_TRUE(m.RichiediRisultati(1, 5));
    EXPECT_FALSE(m.RichiediRisultati(1, 0));
}

TEST(ModelloNuovo, DefaultEResetDatiCalcolo)
{
    const auto m = Esempio();
    m->GestioneAste.setIndiceSEF(1, 1, 5);
    m->SolaiMaglie.setNumPlat(1, 1, 3);
    m->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
    m->resettaDatiCalcolo();
    EXPECT_EQ(m->GestioneAste.getIndiceSEF(1, 1), 0);
    EXPECT_EQ(m->SolaiMaglie.getMaglia(1, 1).NumPlat, 0);
    EXPECT_EQ(m->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 0);

    m->nuovoFile(true);
    const auto& d = m->DatiGenModello.StrutturaDatiGenerali;
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 0);
    EXPECT_EQ(m->FiliFissi.numFili(), 0);
    EXPECT_EQ(d.Codici.Normativa, vantor::TNormativa::DM2018);
    EXPECT_EQ(d.Codici.ArchivioDurisol, 1);
    EXPECT_EQ(d.Stati.DatiGeneraliInseriti, 0);
    EXPECT_EQ(d.Sito.VitaNominale, 50);
    EXPECT_EQ(d.Sito.ClasseUso, 2);
    EXPECT_FLOAT_EQ(d.Sito.Smorzamento, 5);
    EXPECT_EQ(m->DatiGenModello.getNomePiano(0), "Fondazione");
    EXPECT_FALSE(m->PuoAnnullare());
    EXPECT_EQ(m->numPianiUsati(), 0);
}

TEST(ModelloEsempio, CambioAltezzaPianoRialzaIPianiSuperiori)
{
    const auto m = Esempio();
    const float z3 = m->GestioneNodi.getNodo(3, 5).Z;
    m->ImpostaPiano(1, "Piano 1", 400);
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(1, 5).Z, 400);
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(3, 5).Z, z3 + 80);
    m->Annulla();
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(3, 5).Z, z3);
}
