// The fill-in chapters of the annex for road and railway bridges and for
// retaining works: fixed headings, empty tick boxes and dotted placeholders
// that the engineer completes by hand in the document.
#include "modules/sitas/URelazione_SITAS.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/vantor/Rtfdoc.h"

namespace sitas {

using namespace vantor;

namespace {

std::string S(const std::string& t) { return Rtf_S1 + t + Rtf_S0; }
std::string BS(const std::string& t) { return Rtf_B1 + Rtf_S1 + t + Rtf_S0 + Rtf_B0; }
std::string Pd(const std::string& t) { return Rtf_P1 + t + Rtf_P0; }
std::string Ap(const std::string& t) { return Rtf_A1 + t + Rtf_A0; }

const std::string P21 = ".....................";
const std::string P19 = "...................";

void Vuote(int n = 1)
{
    for (int i = 0; i < n; ++i) StampaCr("");
}

void TitoloPonte(const std::string& t)
{
    StampaCharSize = 9;
    StampaAlign = 2;
    StampaGenCr(BS(t));
    StampaAlign = 3;
    Vuote();
    StampaCharSize = 8;
}

void Sezione(const std::string& t)
{
    Vuote(2);
    StampaAlign = 2;
    StampaGenCr(BS(t));
    StampaAlign = 3;
    Vuote();
}

// A label, tabs and its placeholder, then an empty line.
void Etichetta(const std::string& etichetta, const std::string& segnaposto)
{
    StampaGenCr(etichetta + "\t\t" + segnaposto);
    Vuote();
}

// Empty boxes with their captions after a leading text.
void Caselle(const std::string& prima, const std::vector<std::string>& didascalie)
{
    StampaGen(prima);
    for (std::size_t i = 0; i < didascalie.size(); ++i) StampaCasellaTestoRtf(false, didascalie[i], i + 1 == didascalie.size());
    Vuote();
}

// The writer reads a table's arrays while the document is open.
struct TTabella {
    std::vector<int32_t> Larghezze, Allineamenti;
    bool Grassetto[51] = {};
};
std::deque<TTabella>& Tabelle()
{
    static std::deque<TTabella> t;
    return t;
}

void Tabella(int larghezza, const std::vector<std::string>& intestazione, const std::vector<std::string>& primaColonna,
             int righeVuote)
{
    const auto n = intestazione.size();
    auto& t = Tabelle().emplace_back();
    t.Larghezze.assign(n, larghezza);
    t.Allineamenti.assign(n, 1);
    Rtf_ApriTabella(true, 1, static_cast<int>(n), t.Larghezze, t.Allineamenti, std::span<const bool>(t.Grassetto, n), "Arial");
    Rtf_RigaTabellaGen(intestazione, true);
    std::vector<std::string> r(n, "............");
    for (const auto& c : primaColonna) {
        r[0] = c;
        Rtf_RigaTabellaGen(r, false);
    }
    r[0] = "............";
    for (int i = 0; i < righeVuote; ++i) Rtf_RigaTabellaGen(r, false);
    Rtf_ChiudiTabella();
}

void BloccoSismico()
{
    Caselle("\tClasse di duttilità:\t\t", {" ALTA\t\t", " BASSA"});
    Caselle("\t", {" STRUTTURA DISSIPATIVA\t\t", " STRUTTURA NON DISSIPATIVA"});
    for (const char* d : {"X (qx)", "Y (qy)", "Z (qz)"}) {
        StampaCr(std::string("\tFattore di struttura in direzione ") + d + ":\t\t\t\t\t" + P21);
        Vuote();
    }
    StampaCr("\tRegolarità  (KR):\t\t\t\t\t\t\t" + P21);
    Vuote();
    Caselle("\tTipo di Analisi\t\t", {" Statica\t\t", " Dinamica"});
    Caselle("\t\t\t\t", {" Lineare\t\t", " Non Lineare"});
    Etichetta("\tPeriodo Fondamentale  (T" + Pd("1") + "):", P21 + " s");
    Etichetta("\tGerarchia delle Resistenze (γ" + Pd("rd") + "):", P21);
    Caselle("\tPresenza di Isolatori Sismici\t\t", {" SI\t\t", " NO"});
    Etichetta("\tRigidezza Verticale (K" + Pd("V") + "):", P21);
    Etichetta("\tPeriodo Sovrastruttura a Base Fissa (T" + Pd("BF") + "):", P21 + " s");
    Etichetta("\tPeriodo Equivalente (T" + Pd("IS") + "):", P21 + " s");
    Etichetta("\tRigidezza Equivalente Orizzontale (K" + Pd("ESI") + "):", P21);
}

void VerificheMinime()
{
    for (const char* sl : {" allo SLE:", " allo SLU:", " allo SLD:"}) Etichetta("Valore Minimo R" + Pd("d") + "/E" + Pd("d") + sl, "..................");
}

void Ritegni()
{
    StampaCr("VERIFICHE DEI RITEGNI " + std::string(117, '.'));
    Vuote();
    StampaCr("PROVVEDIMENTI " + std::string(117, '.'));
    StampaSaltoPagina();
}

void StampaPontiStradali()
{
    TitoloPonte("PONTI STRADALI (CAP.5 - CAP.7, D.M. 14/01/2008)");
    Etichetta(S("Tipologia di Ponte (ponte sospeso, strallato, a travata, ecc.):"), ".................................");
    Etichetta(S("Descrizione appoggi e/o vincoli dell’impalcato::"), P21);
    Etichetta(S("Schema dei vincoli::"), "");
    StampaCr("(vedi tavola allegata)");
    Vuote();
    Caselle("CATEGORIA\t\t", {" 1" + Ap("A") + "\t\t", " 2" + Ap("A") + "\t\t", " 3" + Ap("A")});
    Sezione("AZIONI PERMANENTI");
    for (const char* t : {"Peso Proprio Elementi Strutturali  e non Strutturali – g1 :", "Carichi Permanenti Portati – g2 :",
                          "Altre Azioni Permanenti – g3 :"})
        Etichetta(S(t), P21 + " KN/ m²");
    Sezione("DEFORMAZIONI IMPRESSE");
    Etichetta(S("Distorsioni e Presollecitazioni di Progetto – ε" + Pd("1") + " :"), P21);
    Etichetta(S("Effetti reologici (ritiro e viscosità) – ε" + Pd("2") + " :"), P21);
    Etichetta(S("Variazioni termiche – ε" + Pd("3") + " :"), P21);
    Etichetta(S("Cedimenti vincolari– ε" + Pd("4") + " :"), P21);
    Sezione("AZIONI VARIABILI DA TRAFFICO");
    Tabella(2000, {"largh. carreggiata (w)", "n. corsie convenzionali", "largh. corsia convenzionale [m]",
                   "larghezza zona rimanente [m]"},
            {}, 4);
    Sezione("CATEGORIA STRADALE");
    Caselle("", {" 1" + Ap("A") + " CATEGORIA\t\t", " 2" + Ap("A") + " CATEGORIA\t\t", " 3" + Ap("A") + " CATEGORIA"});
    Sezione("INTENSITÀ DEI CARICHI");
    Tabella(2000, {"Posizione", "Carico asse Qik [kN]", "qik [kN/m2]"},
            {"Corsia numero 1", "Corsia numero 2", "Corsia numero 3", "Altre corsie"}, 0);
    Vuote();
    Etichetta(S("Incremento Dinamico addizionale in presenza di Discontinuità Strutturali – q" + Pd("2")), P21);
    Etichetta(S("Azione Longitudinale di Frenamento o di Accelerazione – q" + Pd("3")), P21 + " kN");
    Etichetta(S("Azione Centrifuga – q" + Pd("4")), P21 + " kN");
    Etichetta(S("Azione di Neve, Vento – q" + Pd("5")), P21 + " kN");
    Etichetta(S("Azione Sismica – q" + Pd("6")), "");
    BloccoSismico();
    Etichetta(S("Resistenze Passive dei vincoli – q" + Pd("7")), P21);
    Etichetta(S("Urto di Veicolo in Svio – q" + Pd("8")), P21 + " kN/m");
    Etichetta(S("Azioni Idrauliche – q" + Pd("9")), P21);
    StampaCr("\tUrto di un Veicolo contro le Strutture\t\t\t\t\t" + P21);
    Vuote();
    StampaCr("\tUrto di Ghiacci e Natanti su Pile\t\t\t\t\t" + P21);
    Sezione("VERIFICHE");
    VerificheMinime();
    StampaGenCr(BS("VERIFICHE DEGLI APPARECCHI DI APPOGGIO/ISOLAMENTO/DISSIPAZIONE"));
    Vuote();
    for (const char* v : {"Verifiche allo Stato Limite di Fatica\t\t", "Verifiche allo Stato Limite di Fessurazione\t",
                          "Verifiche allo Stato Limite di Deformazione\t"})
        Caselle(v, {" SI\t\t", " NO\t............"});
    Ritegni();
}

void StampaPontiFerroviari()
{
    TitoloPonte("PONTI FERROVIARI (CAP.5 - CAP.7, D.M. 14/01/2008)");
    Etichetta(S("Tipologia di Ponte (ponte sospeso, strallato, a travata, ecc.):"), ".................................");
    Etichetta(S("Descrizione appoggi e/o vincoli dell’impalcato:"), P21);
    Etichetta(S("Schema dei vincoli:"), "");
    StampaCr("(vedi tavola allegata)");
    Vuote();
    Sezione("AZIONI SULLE OPERE");
    Etichetta(S("Peso Proprio Elementi Strutturali  e non Strutturali:"), P19);
    Etichetta(S("Carichi Permanenti Portati:"), P19);
    StampaGenCr(S("Altre Azioni Variabili:"));
    for (const char* t : {"\tAzioni Idrauliche\t\t\t\t\t\t\t", "\tUrto di un Veicolo contro le Strutture\t\t\t\t\t",
                          "\tUrto di Ghiacci e Natanti su Pile\t\t\t\t\t"}) {
        StampaCr(std::string(t) + P19);
        Vuote();
    }
    Caselle(S("Modelli di Carico adottati in Progetto:") + "\t",
            {"TRENO DI CARICO LM 71\t\t", "TRENO DI CARICO SW/0\t\t", "TRENO DI CARICO SW/1\t\t", "TRENO SCARICO"});
    Etichetta(S("Carichi sui Marciapiedi:"), P19 + " kN/m²");
    StampaGenCr(S("Effetti dinamici:"));
    Etichetta("\tVelocità di Percorrenza:\t\t\t\t", P19 + " km/h");
    Etichetta("\tFrequenza propria:\t\t\t\t\t", P19 + " Hz");
    Etichetta("\tLuce campata:\t\t\t\t\t", P19 + " m");
    Etichetta("\tCoefficiente d’Incremento dinamico (Φ):", P19);
    Etichetta("\tLunghezza Caratteristica (L" + Pd("Φ") + ")", P19 + " m");
    Etichetta("\tCoeff. Di Adattamento dell’Incremento Dinamico (β):", P19);
    Etichetta("\tCoefficiente dinamico ridotto (Φ" + Pd("RID") + "):", P19);
    Etichetta(S("Snellezza Pila (λ):"), P19);
    Etichetta(S("Valore caratteristico della Forza Centrifuga (Q" + Pd("tk") + "-q" + Pd("tk") + ") :"), P19 + " kN-kN/m");
    Caselle(S("Ipotesi di calcolo a convogli fermi:") + "\t", {" SI\t\t", " NO"});
    Etichetta(S("Azione di Serpeggio (Q" + Pd("sk") + "):"), P19 + " kN");
    Etichetta(S("Azione di Avviamento (Q" + Pd("la,k") + "):"), P19 + " kN");
    Etichetta(S("Azione di Frenamento (Q" + Pd("lb,k") + "):"), P19 + " kN");
    Etichetta(S("Azione del Vento:"), P19 + " kN");
    Etichetta(S("Variazione Termica Uniforme Volumetrica:"), P19 + " °");
    Etichetta(S("Variazione Termica non Uniforme:"), P19 + " °");
    StampaGenCr(S("Effetti aerodinamici associati al passaggio dei convogli:"));
    for (const std::string& t : {"\t± q" + Pd("1k"), "\tq" + Pd("2k"), "\tq" + Pd("3k"), "\t± q" + Pd("4k")})
        Etichetta(t, P19 + " kN/m²");
    Etichetta("\ta" + Pd("g"), P19 + " m");
    Etichetta("\th" + Pd("g"), P19 + " m");
    for (int k = 1; k <= 5; ++k) Etichetta("\tk" + Pd(std::to_string(k)), P19);
    StampaGenCr(S("Azione Sismica:"));
    BloccoSismico();
    StampaGenCr(S("Azioni Eccezionali:"));
    StampaCr("\tRottura simultanea di catenarie considerata:\t\t\t\t" + P21);
    Vuote();
    Caselle("\tDeragliamento al di sopra del ponte:\t\t", {" CASO 1\t", " CASO 2"});
    Caselle("\tDeragliamento al di sotto del ponte:\t\t", {" SI\t\t", " NO"});
    StampaGenCr(S("Azioni Indirette:"));
    for (const char* t : {"\tDistorsioni:\t\t\t\t\t\t\t", "\tRitiro e Viscosità:\t\t\t\t\t\t\t", "\tResistenze Parassite nei vincoli:\t\t\t\t\t"}) {
        StampaCr(std::string(t) + P21);
        Vuote();
    }
    Sezione("PRESCRIZIONI PER VERIFICHE");
    Etichetta(S("Numero di binari:"), P19);
    Etichetta(S("Numero treni Contemporanei:"), P19);
    StampaGenCr(S("Valutazione dei carichi da traffico assunti:"));
    Vuote();
    // Two header rows: the first joins its "Azioni verticali" and "Azioni
    // orizzontali" cells over their columns.
    auto& t = Tabelle().emplace_back();
    t.Larghezze.assign(6, 1500);
    t.Allineamenti.assign(6, 1);
    Rtf_ApriTabella(true, 1, 6, t.Larghezze, t.Allineamenti, std::span<const bool>(t.Grassetto, 6), "Arial");
    const std::vector<std::string> prima = {"Tipo di Carico", "Azioni verticali", "", "Azioni orizzontali", "", ""};
    static const bool unione[6] = {false, true, false, true, true, false};
    Rtf_RigaTabellaGen(prima, std::span<const bool>(unione, 6), true);
    Rtf_RigaTabellaGen(std::vector<std::string>{"Gruppo di carico", "Carico verticale", "Treno scarico", "Frenatura e avviamento",
                                                "Centrifuga", "Serpeggio"},
                       true);
    for (int g = 1; g <= 4; ++g) {
        std::vector<std::string> r(6, "............");
        r[0] = "Gruppo " + std::to_string(g);
        Rtf_RigaTabellaGen(r, false);
    }
    Rtf_ChiudiTabella();
    Vuote();
    VerificheMinime();
    StampaGenCr(BS("VERIFICHE DEGLI APPARECCHI DI APPOGGIO/ISOLAMENTO/DISSIPAZIONE"));
    Vuote();
    for (const char* v : {"Verifiche allo Stato Limite di Fatica\t\t", "Verifiche allo Stato Limite di Fessurazione\t"})
        Caselle(v, {" SI\t\t", " NO\tvedi Relazione di calcolo pag. ............"});
    Ritegni();
}

void TitoloOpera(const std::string& t)
{
    StampaCharSize = 9;
    StampaGenCr(BS(t));
    Vuote();
    StampaCharSize = 8;
}

void Sottotitolo(const std::string& t)
{
    StampaGenCr(BS(t));
    Vuote();
}

// One check row: the label, then SI and NO with the least safety factor.
void Riga(const std::string& etichetta, bool conCoefficiente = true, bool aCapo = false)
{
    StampaCasellaTestoRtf(false, "\t" + S(etichetta) + (aCapo ? "" : "\t"), aCapo);
    if (aCapo) Stampa("\t\t\t\t\t\t\t\t");
    StampaCasellaTesto(false, " SI\t", false);
    StampaCasellaTesto(false, conCoefficiente ? " NO\tcoeff. sic. min. ................" : " NO", true);
    Vuote();
}

void StampaOpereSostegno()
{
    StampaCharSize = 9;
    StampaGenCr(BS("OPERE DI SOSTEGNO (CAP.6, D.M. 14/01/2008)"));
    Vuote();
    TitoloOpera("MURI DI SOSTEGNO (PAR.6.5.3.1.1, D.M. 14/01/2008)");
    Sottotitolo("APPROCCIO UTILIZZATO");
    StampaCasellaTestoRtf(false, " " + S("APPROCCIO 1") + "\t", false);
    StampaCasellaTesto(false, " COMB. 1\t", false);
    StampaCasellaTesto(false, " COMB. 2\t", true);
    Vuote();
    StampaCasellaTestoRtf(false, " " + S("APPROCCIO 2") + "\t", false);
    StampaCasellaTesto(false, " COMB. 1\t", true);
    Vuote();
    Sottotitolo("COEFFICIENTI PER AZIONE SISMICA (PAR. 7.11.6.2.1, D.M. 14/01/2008)");
    StampaGenCr("β=..................\tK" + Pd("h") + "=..................\tK" + Pd("v") + "=..................");
    Vuote();
    StampaCr("SOVRACCARICO ACCIDENTALE VERTICALE (daN/mq) ..................");
    Vuote();
    Sottotitolo("VERIFICHE GEOTECNICHE (GEO) E DI EQUILIBRIO DI CORPO RIGIDO (EQU)");
    for (const char* r : {"STABILITA’ GLOBALE", "SCORRIMENTO PIANO DI POSA", "COLLASSO PER CARICO LIMITE", "RIBALTAMENTO"}) Riga(r);
    Sottotitolo("VERIFICHE STRUTTURALI");
    Riga("RAGGIUNGIMENTO RESISTENZA STRUTTURALE");
    Vuote(2);
    TitoloOpera("PARATIE (PAR. 6.5.3.1.2, D.M. 14/01/2008)");
    Sottotitolo("COEFFICIENTI PER AZIONE SISMICA (PAR. 7.11.6.3.1, D.M. 14/01/2008)");
    StampaGenCr("β=..................\tα=..................\tK" + Pd("h") + "=..................\tU" + Pd("s") +
                "=..................");
    Vuote();
    StampaCr("SOVRACCARICO ACCIDENTALE VERTICALE (daN/mq) ..................");
    Vuote();
    Sottotitolo("VERIFICHE GEOTECNICHE (GEO) E DI TIPO IDRAULICO (UPL e HYD)");
    Riga("COLLASSO PER ROTAZIONE INTORNO A PUNTO DELL’OPERA");
    Riga("COLLASSO PER CARICO LIMITE VERTICALE");
    Riga("SFILAMENTO DI UNO O PIU’ ANCORAGGI");
    Riga("INSTABILITA’ DEL FONDO SCAVO IN TERRENI A GRANA FINE IN CONDIZIONE NON DRENATE", true, true);
    Riga("INSTABILITA’ DEL FONDO SCAVO PER SOLLEVAMENTO");
    Riga("INSTABILITA’ GLOBALE");
    Sottotitolo("VERIFICHE STRUTTURALI");
    for (const char* r : {"RAGGIUNGIMENTO RESISTENZA STRUTTURALE", "RAGGIUNGIMENTO RESISTENZA PUNTONI",
                          "RAGGIUNGIMENTO RESISTENZA STRUTT. PARATIA"})
        Riga(r);
    Vuote(2);
    TitoloOpera("TIRANTI DI ANCORAGGIO (PAR. 6.6 E 7.11.6.4, D.M. 14/01/2008)");
    Sottotitolo("VERIFICHE DI SICUREZZA (SLU)");
    for (const char* r : {"MECCANISMO DI COLLASSO DEL TERRENO", "MECCANISMO DI COLLASSO ELEMENTI STRUTTURALI",
                          "SFILAMENTO ANCORAGGIO FONDAZIONE"})
        Riga(r);
    Vuote(2);
    TitoloOpera("OPERE IN SOTTERRANEO (PAR. 6.7, D.M. 14/01/2008)");
    Sottotitolo("VERIFICHE DI SICUREZZA");
    Riga("STABILITA’ GLOBALE DELLA CAVITA’ ZONA FRONTE");
    Riga("STABILITA’ GLOB. DELLA CAVITA’ ZONA RETROSTANTE  FRONTE");
    Riga("VALUTAZIONE RISENTIMENTI IN SUPERFICIE", false);
    Riga("INTERAZIONE OPERA-TERRENO DURANTE LE FASI LAVORATIVE", false);
    StampaSaltoPagina();
    TitoloOpera("OPERE DI MATERIALI SCIOLTI E FRONTI DI SCAVI (PAR. 6.8 E 7.11.4, D.M. 14/01/2008)");
    Sottotitolo("VERIFICHE DI SICUREZZA (SLU)");
    Riga("E" + Pd("D") + "<R" + Pd("D"));
    Sottotitolo("VERIFICHE DI SICUREZZA (SLE)");
    Riga("COMPATIBILITA’ DEI CEDIMENTI");
    Riga("INFLUENZA DEL MANUFATTO SULLA SICUREZZA E FUNZIONALITA’ COSTRUZIONI ADIACENTI", false);
    StampaSaltoPagina();
}

} // namespace

void StampaPontiEOpereSostegno()
{
    StampaPontiStradali();
    StampaPontiFerroviari();
    StampaOpereSostegno();
}

void LiberaTabelleOpere() { Tabelle().clear(); }

} // namespace sitas
