// The preparation error list: codes, warning flags and the Italian sentences.
#include <gtest/gtest.h>

#include <map>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

namespace {

// A small model answering the look-ups from tables.
class ModelloFinto : public TModelloTestiErrori {
public:
    // One map serves two look-ups: a global index is the plain key, while storey and number are
    // packed as 100 * storey + number. Both use at(), so an index the model does not hold throws
    // std::out_of_range instead of yielding a blank member.
    std::map<int, TInfoAstaTesto> aste;
    bool bloccoCassero = false;

    TInfoAstaTesto AstaGlob(int g) const override { return aste.at(g); }
    // Storey 2, member 3 reads key 203. Member numbers must stay below 100, or they would run into
    // the keys of the next storey.
    TInfoAstaTesto Asta1(int piano, int numero) const override { return aste.at(100 * piano + numero); }
    // The lines depend on the wall number alone, so wall 2 gives 20-21 on any storey; the storey
    // in a sentence must therefore come from the error's own values.
    void FiliMuro(int n, int piano, int& f1, int& f2) const override
    {
        f1 = n * 10;
        f2 = n * 10 + 1;
    }
    // The index comes back as the storey and the lines are fixed. Global wall 4 reads "Muro 7-8
    // del piano 4", which cannot be confused with the 40-41 that FiliMuro would give.
    void MuroGlob(int g, int& f1, int& f2, int& piano) const override
    {
        f1 = 7;
        f2 = 8;
        piano = g;
    }
    // The mesh number is deliberately different from the global index: index 6 becomes plate 5 on
    // storey 3, so a sentence printing the raw index would not match.
    void MagliaGlob(int g, int& n, int& piano) const override
    {
        n = g - 1;
        piano = 3;
    }
    void FiliTrave(int n, int piano, int& f1, int& f2) const override
    {
        f1 = n + 1;
        f2 = n + 2;
    }
    void InteriCarico(int n, int piano, int& i1, int& i2) const override
    {
        i1 = 4;
        i2 = 5;
    }
    // Three entries, so that the joined form "fili 1,2,3" shows the separators; the group below
    // returns other numbers to tell the two look-ups apart.
    std::vector<int> FiliTelaio(int t) const override { return {1, 2, 3}; }
    std::vector<int> FiliGruppo(int g) const override { return {11, 12}; }
    std::string NomeMaterialeLegno(int n) const override { return "C24"; }
    std::string NomeTipologiaPiastra(int n) const override { return "XLAM 5s"; }
    // Modello() leaves the flag at its default, so the sentences checked through Testo() are built
    // with the answer false.
    bool ArchivioBloccoCassero() const override { return bloccoCassero; }
};

// Builds a fresh model for each call, so no test can alter the data of another. The initialisers
// run: member kind (0 beam, 1 column, 2 3D member), storey, two grid lines, two 3D nodes.
ModelloFinto Modello()
{
    ModelloFinto m;
    m.aste[1] = {0, 2, 5, 6, 0, 0};   // beam between grid lines 5-6 on storey 2
    m.aste[2] = {1, 1, 9, 0, 0, 0};   // column on grid line 9, storey 1
    // Its grid lines are 0, just as the nodes of member 1 are 0. When members 1 and 3 are reported
    // as coincident, the sentence switches to nodes for both, which is why the table expects "0-0
    // e 41-42".
    m.aste[3] = {2, 3, 0, 0, 41, 42}; // 3D member between nodes 41-42
    // A second beam on another storey, so that the pair 1 and 4 shows each member with its own
    // lines and storey: 5-6 on storey 2, 1-2 on storey 1.
    m.aste[4] = {0, 1, 1, 2, 0, 0};
    m.aste[203] = {0, 2, 3, 4, 0, 0}; // member 3 of storey 2
    // Read by Asta1(1, 1), the pair that arises when a test passes 1 for each value; without this
    // entry at() would throw there.
    m.aste[101] = {0, 1, 1, 2, 0, 0};
    return m;
}

// Sends one error through the real path, from insertion into a new list to the finished sentence,
// so a test sees the stored values and the wording together. The suffix comes last here, unlike in
// AggiungiErroreSuffisso, so that it can be left out.
std::string Testo(TTipoErrore t, float a = 0, float b = 0, float c = 0, const std::string& suff = {})
{
    TVetPreparaDatiCalcoloErrori v;
    AggiungiErroreSuffisso(t, suff, v, a, b, c);
    // back() needs the call above to have appended an entry. The temporary model lives until the
    // end of this statement, long enough for the text to be built and returned as a string.
    return TestoErrorePreparaDatiCalcolo(Modello(), v.back());
}

class VistaFinta : public TFrameVis3D {
public:
    // One tuple for each result received, in call order: element type, element number, result. The
    // narrower arguments are widened to int so they compare directly with make_tuple of int
    // literals.
    std::vector<std::tuple<int, int, int>> esiti;
    int ridisegni = 0;
    // Sizing requests are dropped because esiti grows by itself; they leave no trace for a test to
    // check.
    void DimensionaRisVer(uint8_t, int32_t) override {}
    void AssegnaRisultatoVerifica(uint8_t t, int32_t n, int32_t r) override { esiti.emplace_back(t, n, r); }
    void Ridisegna() override { ++ridisegni; }
};

} // namespace

TEST(ErroriPreparazione, InsiemeDeiWarning)
{
    const std::vector<int> attesi = {2,  8,  10, 14, 16, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33,
                                     34, 35, 36, 37, 39, 46, 47, 48, 52, 55, 59, 60, 71, 72, 74, 80, 82, 83, 84, 85};
    std::vector<int> trovati;
    // The scan runs upwards past 85, the highest warning code, and the vectors are compared whole.
    // A code that gains or loses its warning status therefore fails the test, and attesi must stay
    // in ascending order.
    for (int t = 0; t < 100; ++t)
        if (ErroreEWarning(t))
            trovati.push_back(t);
    EXPECT_EQ(trovati, attesi);
    // The numeric values are pinned as well as the names, so inserting a code in the middle of the
    // enumeration shows up here. Code 81 is an error although its neighbours 80 and 82 are
    // warnings.
    EXPECT_EQ(static_cast<int>(TE_MatSerPiatto), 79);
    EXPECT_EQ(static_cast<int>(TE_FondazioneSenzaTerreno), 80);
    EXPECT_EQ(static_cast<int>(TE_MeshNonRiuscita), 81);
    EXPECT_FALSE(ErroreEWarning(TE_MeshNonRiuscita));
    EXPECT_EQ(static_cast<int>(TE_VincoliNodoSuPlinto), 82);
    EXPECT_EQ(static_cast<int>(TE_PlintoFuoriTrave), 84);
    EXPECT_EQ(static_cast<int>(TE_FattoreComportamentoVerticale), 85);
    EXPECT_EQ(static_cast<int>(TE_RigFes), 75);
    EXPECT_EQ(sizeof(TTipoErrore), 1u);
}

// Callers pass no warning flag: it is derived from the code at insertion, by both the plain and
// the suffix variant. The three calls also cover a null view and an omitted one.
TEST(ErroriPreparazione, AggiuntaImpostaWarningDalCodice)
{
    TVetPreparaDatiCalcoloErrori v;
    AggiungiErrore(TE_PrimoPeriodo, v, nullptr, 1.5f);
    AggiungiErrore(TE_Riservato, v);
    AggiungiErroreSuffisso(TE_RigFes, "Matrice singolare", v, 1, 2, 3);
    // ASSERT stops the test here if the size is wrong, since the lines below index the vector.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[0].warning);
    EXPECT_FALSE(v[1].warning);
    EXPECT_FALSE(v[2].warning);
    EXPECT_EQ(v[2].suffisso, "Matrice singolare");
    EXPECT_FLOAT_EQ(v[2].c, 3.0f);
    EXPECT_TRUE(ContieneErrori(v));
    // Keeps only the first entry, a warning. A list with warnings alone does not count as
    // containing errors, whereas a single non-warning entry is enough.
    v.erase(v.begin() + 1, v.end());
    EXPECT_FALSE(ContieneErrori(v));
}

TEST(ErroriPreparazione, VistaColorataSoloConElemento)
{
    VistaFinta vista;
    TVetPreparaDatiCalcoloErrori v;
    AggiungiErrore(TE_TraveTroppoStretta, v, &vista, 1, 2, 3, 1, 0); // NumElem 0: view untouched
    EXPECT_TRUE(vista.esiti.empty());
    // The last two arguments are element type and number, which reach the view unchanged as 1 and
    // 17. The result value is not passed by the caller: it follows from the code, 2 here and 3 for
    // the next call.
    AggiungiErrore(TE_TraveTroppoStretta, v, &vista, 1, 2, 3, 1, 17);
    AggiungiErrore(TE_GeometriaVolta, v, &vista, 1, 2, 0, 1, 18);
    ASSERT_EQ(vista.esiti.size(), 2u);
    EXPECT_EQ(vista.esiti[0], std::make_tuple(1, 17, 2));
    EXPECT_EQ(vista.esiti[1], std::make_tuple(1, 18, 3));
    // Three insertions but two redraws: the one with element number 0 causes neither a result nor
    // a redraw.
    EXPECT_EQ(vista.ridisegni, 2);
}

TEST(ErroriPreparazione, Suffisso)
{
    // A suffix made only of blanks counts as absent, so no separator is added.
    EXPECT_EQ(Testo(TE_StopCalcolo, 0, 0, 0, "   "), "Calcolo interrotto dall'utente");
    // A real suffix is appended after ". " without trimming, hence the two spaces before "extra"
    // and the one at the end.
    EXPECT_EQ(Testo(TE_StopCalcolo, 0, 0, 0, " extra "), "Calcolo interrotto dall'utente.  extra ");
    // Code 3 has no sentence; the suffix rule still applies.
    EXPECT_EQ(Testo(TE_Riservato, 0, 0, 0, "x"), ". x");
}

struct CasoTesto {
    TTipoErrore tipo;
    // The meaning of the three values changes with the code: an index, a storey, a selector or a
    // measured quantity. Indices travel as floats too and are cut, not rounded: 7.9 names member
    // 7.
    float a, b, c;
    // Compared with a std::string, so the contents are matched, not the pointers.
    const char* atteso;
};

// Sentences are matched character by character, including trailing blanks, double spaces and the
// accent in "dall´utente". Number formats differ by code: 0.456 gives "0.46" and 1.5 gives "1.5"
// for the first period, while the spectrum time 0.5 gives "0.50" and qz 2.5 gives "2.50".
TEST(ErroriPreparazione, TabellaDeiTesti)
{
    // Selectors are not uniform between codes. For TE_DeltaZ b is 0 for the initial end and 1 for
    // the final one; for TE_AssenzaPlintiSuTraviColl it is 1 and 2. Unknown selectors leave a gap
    // in the sentence (panel side 6, node element 9), and some combinations give an empty text,
    // such as TE_DeltaZ on column 2. For the plinth codes, a = 0 means the plinths of the whole
    // element lack a valid type, not a plinth numbered 0.
    const CasoTesto casi[] = {
        {TE_PlateaNonSuPiano, 3, 1, 0, "La platea 3 del piano 1 non giace su un piano geometrico"},
        {TE_MuraturaSuTrave, 4, 5, 2,
         "Sulla trave 4-5 del piano 2 è presente una parete in muratura senza soluzione di continuità al piano "
         "inferiore."},
        {TE_MuraturaSuTrave, 4, 5, 0,
         "La trave 4-5 del piano 0, sulla quale è presente una parete in muratura, non è una trave di fondazione."},
        {TE_PrimoPeriodo, 0.456f, 0, 0,
         "Il valore di T1= 0.46 non rientra nei valori previsti dalla normativa per l'utilizzo dell'analisi statica"},
        {TE_PrimoPeriodo, 1.5f, 0, 0,
         "Il valore di T1= 1.5 non rientra nei valori previsti dalla normativa per l'utilizzo dell'analisi statica"},
        {TE_PilastriNonArmati, 1, 0, 0,
         "Non è possibile effettuare il calcolo in presenza di pilastri in calcestruzzo non armati al piano di "
         "soprelevazione"},
        {TE_ParetiNonArmate, 0, 0, 0,
         "Non è possibile effettuare il calcolo in presenza di pareti in calcestruzzo non armate"},
        {TE_AsteCoincidenti, 1, 4, 0,
         "Impossibile fondere le travi collocate tra i fili fissi 5-6 del piano 2 e 1-2 del piano 1 coincidenti e "
         "con caratteristiche diverse."},
        {TE_AsteCoincidenti, 1, 3, 0,
         "Impossibile fondere le aste collocate tra i nodi 3D 0-0 e 41-42 coincidenti e con caratteristiche "
         "diverse."},
        {TE_PercentualeMuratura, 0, 0, 0,
         "Percentuale in volume della muratura insufficiente per effettuare il calcolo"},
        {TE_PGAElemNonArmato, 1, 1, 0, "ATTENZIONE. La trave collocata tra i fili fissi 5-6 del piano 2 non è armata"},
        {TE_NLElemNonArmato, 1, 2, 0, "ATTENZIONE. Pilastro 9 del piano 1 non armato"},
        {TE_NLElemNonArmato, 1, 3, 0, "ATTENZIONE. L'asta collocata tra i nodi 3D 41-42 non è armata"},
        {TE_NLElemNonArmato, 2, 4, 0, "ATTENZIONE. Muro 7-8 del piano 4 non armato"},
        {TE_NLElemNonArmato, 3, 6, 0, "ATTENZIONE. Platea 5 del piano 3 non armata"},
        {TE_TrRetPosZ, 1, 0, 0,
         "Per la travatura collocata tra i fili fissi 5-6 del piano 2 le quote degli attacchi e dei nodi estremi "
         "non sono congruenti "},
        {TE_TrRetAltezzaPil, 1, 0, 0,
         "L'altezza della travatura collocata tra i fili fissi 5-6 del piano 2 è maggiore dell'altezza del pilastro "
         "INIZIALE"},
        {TE_TrRetAltezzaPil, 3, 1, 0,
         "L'altezza della travatura collocata tra i nodi 3D 41-42 è maggiore dell'altezza del pilastro FINALE"},
        {TE_DeltaZ, 1, 1, 0,
         "Il valore del posizionamento verticale dell'estremo finale della trave collocata tra i fili fissi 5-6 del "
         "piano 2 è al di fuori del range consigliato"},
        {TE_DeltaZ, 3, 0, 0,
         "I valori dello spostamento in Z dell'estremo iniziale dell'asta collocata tra i nodi 3D 41-42 è al di "
         "fuori del range consigliato"},
        {TE_DeltaZ, 2, 0, 0, ""},
        {TE_TipSolPannelloNonAssegnata, 3, 2, 4,
         "Tipologia non assegnata per il solaio destro 4-5 del piano 2. Cancellare e reinserire il pannello per "
         "risolvere il problema"},
        {TE_TipSolPannelloNonAssegnata, 3, 2, 6,
         "Tipologia non assegnata per il  4-5 del piano 2. Cancellare e reinserire il pannello per risolvere il "
         "problema"},
        {TE_GeometriaPlintiSuTrave, 3, 1, 0,
         "I pali presenti sulla trave 4-5 del piano 1 sono posizionati al di fuori dell'ingombro della trave stessa"},
        {TE_ConsolidamentoEliminato, 2, 1, 0,
         "Sul muro 20-21 del piano 1 sono stati eliminati alcuni consolidamenti per incompatibilità geometrica"},
        {TE_ArchitraveNonPresenteDurisol, 3, 0, 0,
         "Su uno o più fori della parete di tipo Blocco-cassero 30-31 del piano 0 non è presente l'architrave"},
        {TE_NodoConElementiEliminato, 12, 2, 0, "Il nodo 3D n. 12, con presenza di Molle è stato eliminato"},
        {TE_NodoConElementiEliminato, 12, 9, 0, "Il nodo 3D n. 12, con presenza di  è stato eliminato"},
        {TE_PGAnlSezNonValide, 0, 0, 0,
         "Calcolo non possibile. Eliminare le tipologie \"Isolatore\" e/o \"Generica\" dall'archivio"},
        {TE_TraveAccoppiamentoNonValida, 3, 2, 5,
         "La trave di accoppiamento numero 3 del piano 2 non è valida (La luce netta deve essere inferiore a 3 volte "
         "l'altezza della sezione)"},
        {TE_TraveAccoppiamentoNonValida, 3, 2, 40, "La trave di accoppiamento numero 3 del piano 2 non è valida "
                                                   "(Errore non documentato)"},
        {TE_IncompatibilitaConsolidamenti, 0, 0, 3,
         "Non è prevista la presenza contemporanea di consolidamenti ed FRP"},
        {TE_ParetiSismicheWarn, 2, 0, 7, "Errore parete dissipativa 2 (fili 1,2,3). Sono ammessi solo muri in "
                                         "calcestruzzo"},
        {TE_ParetiNonSismicheWarn, 4, 1, 0, "Errore parete non dissipativa 4 (fili 11,12 - piano 1). "},
        {TE_AssenzaPlintiSuTraviColl, 1, 1, 0,
         "Non sono presenti plinti o vincoli sulla trave di collegamento collocata tra i fili fissi 5-6 del piano 2 "
         "(estremo iniziale)"},
        {TE_AssenzaPlintiSuTraviColl, 3, 2, 0,
         "Non sono presenti plinti o vincoli sulla trave di collegamento collocata tra i nodi 3D 41-42 (estremo "
         "finale)"},
        {TE_AssenzaPlintiSuTraviColl, 2, 2, 0, ""},
        {TE_MaterialeLegnoNonValido, 2, 0, 0,
         "Il seguente materiale non è compatibile con la normativa UNI 11035-2 del 2010: C24"},
        {TE_W_truss, 7.9f, 0, 0,
         "L'asta 7 viene modellata come asta reticolare. Vincoli interni dell'utente ignorati. "},
        {TE_SpinteTerreno, 1, 2, 1,
         "Al muro 10-11 del piano 2 sono state assegnate delle spinte del terreno dinamiche, ma le relative azioni "
         "di carico non sono presenti"},
        {TE_DatiNonValidiTelaioEquiv, 9, 0, 0, "In questa versione del programma non è possibile "},
        {TE_DatiNonValidiCostrSemplici, 10, 0, 0,
         "Il calcolo per costruzioni semplici prevede solo consolidamenti dei seguenti tipi: intonaco armato, "
         "iniezioni di malta"},
        {TE_DatiNonValidiCostrSemplici, 6, 0, 0, "Il calcolo per costruzioni semplici non prevede Pilastri"},
        {TE_DatiNonValidiCostrSemplici, 11, 0, 0, ""},
        {TE_DatiGenNonValidiCostruzioniSemplici, 0, 0, 0,
         "Attenzione: Alcune preferenze di calcolo inserite dall´utente non rispettano le prescrizioni di normativa"},
        {TE_SpettroSLUMinoreSpettroSLD, 2, 0.5f, 0,
         "Per il sisma in direzione Y lo spettro SLU per t=0.50 è inferiore allo spettro SLD. Rivedere il fattore di "
         "struttura"},
        {TE_CordoloNonValido, 2, 3, 0,
         "Le dimensioni del cordolo collocato tra i fili 3-4 del piano 2 non rispettano le prescrizioni geometriche "
         "previste dalla normativa"},
        {TE_ErroreInternoMesh, 1, 5, 2, "Errore interno nel calcolo della mesh del muro 50-51 del piano 2"},
        {TE_ErroreInternoMesh, 3, 5, 2, "Errore interno nel calcolo della mesh della volta 5 del piano 2"},
        {TE_MeshNonRiuscita, 1, 5, 2, "Non è possibile generare la mesh del muro 50-51 del piano 2"},
        {TE_MeshNonRiuscita, 2, 5, 2, "Non è possibile generare la mesh della platea 5 del piano 2"},
        {TE_VincoliNodoSuPlinto, 4, 0, 0,
         "Il nodo 4 del piano 0 ha vincoli propri: nelle direzioni vincolate valgono i vincoli, le molle della "
         "tipologia di plinto solo nelle altre"},
        {TE_PlintoFuoriPlatea, 2, 5, 0,
         "Il plinto 2 della platea 5 del piano 0 è fuori dal suo contorno e non è considerato nel calcolo: spostarlo "
         "dentro la platea o toglierlo"},
        {TE_PlintoFuoriPlatea, 0, 5, 0,
         "I plinti della platea 5 del piano 0 non hanno una tipologia di plinto valida e non sono considerati nel "
         "calcolo: assegnarla"},
        {TE_PlintoFuoriTrave, 1, 3, 1,
         "Il plinto 1 della trave 4-5 del piano 1 è oltre le estremità della trave e non è considerato nel calcolo: "
         "spostarlo lungo la trave o toglierlo"},
        {TE_PlintoFuoriTrave, 0, 3, 1,
         "I plinti della trave 4-5 del piano 1 non hanno una tipologia di plinto valida e non sono considerati nel "
         "calcolo: assegnarla"},
        {TE_TipologieXLAM, 1, 0, 0,
         "Errore tipologia piastra XLAM 5s. Una sezione xlam deve avere un numero di strati dispari e deve essere "
         "simmetrica rispetto al piano mediano."},
        {TE_MatSerPiatto, 0, 0, 0, "Il piatto delle travi S.E.R. deve essere di Acciaio tipo UNI EN 10025-2 - S355"},
        {TE_FattoreComportamentoVerticale, 2.5f, 0, 0,
         "Il fattore di comportamento della componente sismica verticale (qz = 2.50) supera 1,5: senza analisi che lo "
         "giustifichino il calcolo assume qz = 1,5"},
        {TE_FondazioneSenzaTerreno, 2, 0, 1,
         "La platea 2 del piano 0 non ha molle del terreno (modulo di Winkler nullo) né nodi vincolati: i suoi carichi "
         "non trovano appoggio"},
        {TE_FondazioneSenzaTerreno, 1, 0, 2,
         "La trave di fondazione tra i fili fissi 5-6 del piano 2 non ha molle del terreno (modulo di Winkler nullo) "
         "né nodi vincolati: i suoi carichi non trovano appoggio"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists each failing row; the code
    // number identifies it.
    for (const auto& k : casi)
        EXPECT_EQ(Testo(k.tipo, k.a, k.b, k.c), k.atteso) << "codice " << static_cast<int>(k.tipo);
}

TEST(ErroriPreparazione, OgniCodiceHaUnTesto)
{
    // Every code except 3 produces a sentence for a plain beam and ordinary selectors.
    for (int t = 0; t < NumTipiErrore; ++t) {
        if (t == TE_Riservato)
            continue;
        // Member 1 is a beam on purpose: some codes return an empty sentence for a column. A
        // look-up outside the model would throw and fail the test.
        const std::string s = Testo(static_cast<TTipoErrore>(t), 1, 1, 1);
        EXPECT_FALSE(s.empty()) << "codice " << t;
    }
}

TEST(ErroriPreparazione, TabelleDiSupporto)
{
    EXPECT_EQ(TestoSistemaPareti(0), "");
    EXPECT_EQ(TestoSistemaPareti(15), "I lati devono essere verticali");
    // 15 is the last accepted index; the next one throws instead of returning a fallback text.
    EXPECT_THROW(TestoSistemaPareti(16), vantor::ERangeError);
    // Starts non-empty so that the next call is seen to clear the string: rule 12 has no text and
    // must not leave the old content behind.
    std::string t = "x";
    TestoRegolaTraveAccoppiamento(12, t);
    EXPECT_EQ(t, "");
    // The output argument is replaced, not appended to, so the same string can be reused between
    // calls.
    TestoRegolaTraveAccoppiamento(1, t);
    EXPECT_EQ(t, "Deve essere orizzontale");
    // Code 0: the beam is refused because the coupling-beam rules do not
    // apply (the code is neither NTC 2008 / 2018, §7.4.4.6, nor the
    // Eurocode in high ductility, EN 1998-1 5.5.3.5); before it read
    // "Errore non documentato".
    TestoRegolaTraveAccoppiamento(0, t);
    EXPECT_EQ(t, "Prevista solo nell'input generico con le NTC 2008 e 2018 o con gli Eurocodici in classe di "
                 "duttilità alta");
    // Unlike the wall system table, an unknown rule number does not throw but yields a generic
    // text, the same one that ends the table row with selector 40.
    TestoRegolaTraveAccoppiamento(40, t);
    EXPECT_EQ(t, "Errore non documentato");
}
