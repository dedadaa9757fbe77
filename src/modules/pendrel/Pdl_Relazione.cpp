/*
 * Writes the RTF report of a floor, either as a reduced text for a calling program
 * (RelazioneRidotta) or as a document of its own with selectable chapters (CreaRelazione). Both
 * borrow the floor through locClass, work out the section data and then run writers that print
 * through the global Stampa variables of vantor. Tables share the members Larg, Align, Bold and
 * Dati, so widths are set before a table is opened and cells before a row is written. In the full
 * report CreaAlberoCapitoli numbers the chapters by slot, and EseguiCapitolo runs those that exist
 * for the floor and are selected.
 */
#include "modules/pendrel/Pdl_Relazione.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

int DimensioneCarattereRelazione(uint8_t indice)
{
    // An index past the end takes the largest size: index 2 gives 10, index 9 gives 18.
    static constexpr std::array<int, 7> dim = {6, 8, 10, 12, 14, 16, 18};
    return dim[std::min<std::size_t>(indice, dim.size() - 1)];
}

std::string NomeSezione(int j)
{
    static const std::array<const char*, 9> nomi = {"Iniziale", "1/8", "1/4", "3/8", "1/2",
                                                   "5/8",      "3/4", "7/8", "Finale"};
    // The index counts from 0 but the message counts from 1, so j = 9 is reported as section 10.
    if (j < 0 || j > 8)
        throw vantor::ERangeError("sezione di verifica " + std::to_string(j + 1));
    return nomi[static_cast<std::size_t>(j)];
}

std::string floatS(double v, int decimali)
{
    return vantor::FloatToStrF(v, vantor::TFloatFormat::ffFixed, 15, decimali);
}

// Alignment 1 is the resting state of the columns: ApriTabellaCarichi changes it for its own table
// and then puts it back.
TRelazioneSolaio::TRelazioneSolaio() { Align.fill(1); }

// ---------------------------------------------------------------------------
// Helpers.

void TRelazioneSolaio::StampaRiga(const std::string& testo, bool bold, int align, bool italic, bool underline,
                                  bool pedice, bool apice, bool symbol)
{
    // The style lives in global variables that outlast the call, so each row sets all of them,
    // whatever an earlier writer left behind.
    vantor::StampaBold = bold;
    vantor::StampaAlign = align;
    vantor::StampaItalic = italic;
    vantor::StampaUnderline = underline;
    vantor::StampaPedice = pedice;
    vantor::StampaApice = apice;
    if (symbol)
        vantor::StampaSymbolCr(testo);
    else
        vantor::StampaGenCr3(testo);
    // The style flags are cleared so that text printed without this helper does not inherit them.
    // The alignment is not cleared and keeps the value of this row; the character size is not
    // touched at all.
    vantor::StampaBold = vantor::StampaItalic = vantor::StampaUnderline = false;
    vantor::StampaPedice = vantor::StampaApice = false;
}

void TRelazioneSolaio::RigheVuote(int n)
{
    for (int i = 0; i < n; ++i)
        StampaRiga({}, false, 3);
}

void TRelazioneSolaio::DimCapitolo()
{
    vantor::StampaCharSize = DimensioneCarattereRelazione(ImpostazioniRelazione.IndiceDimCapitolo);
}
void TRelazioneSolaio::DimParagrafo()
{
    vantor::StampaCharSize = DimensioneCarattereRelazione(ImpostazioniRelazione.IndiceDimParagrafo);
}
void TRelazioneSolaio::DimTesto()
{
    vantor::StampaCharSize = DimensioneCarattereRelazione(ImpostazioniRelazione.IndiceDimTesto);
}

void TRelazioneSolaio::TitoloCapitolo(const std::string& testo, bool voceSommario)
{
    // The size must be set before the row is printed and goes back to the text size before the
    // blank row. The contents flag is raised for the title row alone, so that no other row is
    // marked as an entry.
    DimCapitolo();
    vantor::StampaVoceToc = voceSommario;
    StampaRiga(testo, true, 3);
    vantor::StampaVoceToc = false;
    DimTesto();
    RigheVuote(1);
}

void TRelazioneSolaio::TitoloParagrafo(const std::string& testo, bool voceSommario)
{
    // Same sequence as TitoloCapitolo, with the paragraph size from the settings.
    DimParagrafo();
    vantor::StampaVoceToc = voceSommario;
    StampaRiga(testo, true, 3);
    vantor::StampaVoceToc = false;
    DimTesto();
    RigheVuote(1);
}

void TRelazioneSolaio::AzzeraBold() { Bold.fill(false); }

// Without a floor the type is 0, which matches none of the type tests made by the writers below.
int TRelazioneSolaio::Tipo() const { return locClass ? locClass->Solaio().TipoSolaioGrufo() : 0; }

// Type 12 counts as one phase even when its TySolaio is 0. Titles and load tables ask this method,
// so testing TySolaio alone in their place would give type 12 the phase wording.
bool TRelazioneSolaio::DueFasi() const { return locClass && locClass->TySolaio() == 0 && Tipo() != 12; }

// Decides whether the chapter captions say SLV or SLU.
bool TRelazioneSolaio::Slv() const { return locClass && locClass->DatiGen().Normativa() == 5; }

std::string TRelazioneSolaio::NomeVerificaEsercizio(const std::string& verifica) const
{
    return DueFasi() ? verifica + " - Fase 2" : verifica;
}

std::string TRelazioneSolaio::TitoloVerificaEsercizio(const std::string& verifica, bool numerato) const
{
    // The ending depends on both cases. For "Taglio" a numbered title reads ". Taglio - Fase 2"
    // with two phases and ". Taglio." with one; without a number the one-phase title is " Taglio
    // ". The leading point lets the text follow a paragraph number directly.
    const std::string fine = DueFasi() ? "" : numerato ? "." : " ";
    return (numerato ? ". " : " ") + NomeVerificaEsercizio(verifica) + fine;
}

std::string TRelazioneSolaio::NomeVerificaGetto(const std::string& verifica) const
{
    return DueFasi() ? verifica + " - Fase 1" : verifica;
}

std::string TRelazioneSolaio::TitoloVerificaGetto(const std::string& verifica, bool numerato) const
{
    // Same endings as TitoloVerificaEsercizio, but the phase named is the first: ". Resistenza -
    // Fase 1" with two phases, ". Resistenza." with one.
    const std::string fine = DueFasi() ? "" : numerato ? "." : " ";
    return (numerato ? ". " : " ") + NomeVerificaGetto(verifica) + fine;
}

double TRelazioneSolaio::LuceSolaio() const
{
    // With no floor or fewer than two nodes there is no span to measure, and the result is 0.
    if (!locClass || locClass->NumNodi() < 2)
        return 0;
    // Only the first two nodes count, so on a floor of several spans this is the length of the
    // first member and not the whole length. The coordinates are widened to double before they are
    // subtracted, which keeps the difference from being rounded to float.
    const auto a = locClass->getNodo(0), b = locClass->getNodo(1);
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

void TRelazioneSolaio::CalcolaSezioni()
{
    // A floor must be assigned here: LuceSolaio accepts a missing one, the calls below read it
    // directly. The load tables read the two sections, so this method has to run before them.
    const double L = LuceSolaio();
    // Both sections are reset first because the second is not always computed, and figures of a
    // floor handled earlier must not stay in it.
    SezioneFase1 = {};
    SezioneFase2 = {};
    CalcolaSezioneSolaioFase1(locClass->Solaio(), locClass->MatCLS(), locClass->MatLegno(), SezioneFase1, L);
    // A cast floor of one phase prints no phase-2 figure: its one model
    // carries the phase-1 section, so the second one is not built at all.
    const int T = Tipo();
    // Holds for types 1 to 4 only, so a floor of another type still gets its second section when
    // its TySolaio is not 0.
    const bool unaFase = locClass->TySolaio() != 0 && T >= 1 && T <= 4;
    // A non-zero LamieraNonCollaborante also leaves the second section at its reset state.
    if (locClass->Solaio().LamieraNonCollaborante() == 0 && !unaFase)
        CalcolaSezioneSolaioFase2(locClass->Solaio(), locClass->MatCLS(), locClass->MatLegno(), SezioneFase2, L);
}

void TRelazioneSolaio::RigaSigla()
{
    const std::string sigla = locClass->DatiGen().SiglaSolaio();
    if (sigla.empty())
        return;
    // The 28 blanks and the 19 characters of the label use 47 of the 77 allowed, which leaves 30
    // for the floor's own mark.
    std::string riga = std::string(28, ' ') + "Sigla del solaio : " + sigla;
    // The cut counts characters, not the bytes of their UTF-8 form.
    std::size_t n = 0, i = 0;
    // A byte of the form 10xxxxxx continues a character and is not counted. The loop stops on the
    // first byte of the 78th character, so the cut never falls inside one; a shorter row runs to
    // its end and stays whole.
    for (; i < riga.size(); ++i)
        if ((static_cast<unsigned char>(riga[i]) & 0xC0) != 0x80 && ++n > 77)
            break;
    riga.resize(i);
    vantor::StampaCr3(riga);
}

std::string TRelazioneSolaio::Simbolo(const std::string& base, const std::string& pedice) const
{
    // The subscript is switched on and off inside the text itself, so a symbol can stand in the
    // middle of a row, which the pedice flag of StampaRiga, valid for a whole row, does not allow.
    return base + vantor::Rtf_P1 + pedice + vantor::Rtf_P0;
}

void TRelazioneSolaio::Legenda(const std::string& base, const std::string& pedice, const std::string& sep,
                               const std::string& testo)
{
    StampaRiga(Simbolo(base, pedice) + sep + testo);
}

void TRelazioneSolaio::ApriTabellaVerifica(int colonne)
{
    // Widths, alignments and bold flags are taken from the shared members as the caller left them,
    // so they have to be filled before this call.
    vantor::Rtf_ApriTabella(true, 0, colonne, Larg, Align, Bold, "Times New Roman", vantor::clNone, false, false);
}

void TRelazioneSolaio::RigaTabella(bool intestazione)
{
    vantor::Rtf_RigaTabellaGen(Dati, intestazione, vantor::clNone, false, false);
    // The cells are emptied after every row, so a caller fills just the cells it needs and no text
    // of the previous row shows up in the others.
    for (auto& d : Dati)
        d.clear();
}

void TRelazioneSolaio::Intestazioni(std::initializer_list<std::string> teste)
{
    std::size_t i = 0;
    // Cells are filled from the left and the index is not checked, so the list must hold no more
    // heads than Dati has cells.
    for (const auto& t : teste)
        Dati[i++] = t;
    RigaTabella(true);
}

// ---------------------------------------------------------------------------
// Reduced report.

void TRelazioneSolaio::RelazioneRidotta(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out,
                                        const std::vector<quarnet::Tbrask_RisVerAstaSteel>& acciaio,
                                        const std::vector<quarnet::Tbrask_RisVerAstaWood>& legno,
                                        const Tbrask_RelazioneImp& Imp, int, int, bool BolChiamante_Kalder)
{
    // Set before anything is printed because the title writers read it: with it they print plain
    // titles, without it they advance the paragraph counters and print numbers. CreaRelazione sets
    // it back to false for its own run.
    Bool_ChiamanteEsterno = true;
    ImpostazioniRelazione = Imp;
    // The results are copied into members because the writers take no such arguments and read them
    // from there.
    d_ou = out;
    verAs = acciaio;
    verAw = legno;
    // From here to the end of the method locClass is the floor passed in; the object gives back
    // the earlier one when it is destroyed, also if a writer throws. It must stand before the
    // first call that reads locClass.
    const TRipristinaSolaio ripristina(*this, m);
    // Clears what an earlier table may have left in the shared members, so that the first table
    // starts from plain cells.
    AzzeraBold();
    Align.fill(1);
    for (auto& d : Dati)
        d.clear();
    ControllaRisultati();
    DatiInputRelazione = BuildDatiInputVerifiche(m, nullptr, nullptr, false);
    DimTesto();
    RigaSigla();
    // Has to come before the permanent load tables, which print weights taken from the two
    // sections.
    CalcolaSezioni();
    StampaCaratteristicheNodiSolaio();
    StampaCaratteristicheAsteSolaio();
    if (!BolChiamante_Kalder) {
        RigheVuote(1);
        CaratteristicheSezioneTrasv();
        StampaMateriali();
    }
    StampaAnalisiCarichi();
    const int T = Tipo();
    // Load tables by type: 1 to 4 may have two phases, while 5 to 9 and 11 print the first set
    // only. Type 12 enters neither branch nor the combinations, since its text comes from
    // RelazioneSolaioComposto at the end.
    if (T >= 1 && T <= 4) {
        // A floor of one phase has no phase-2 loads: its one model carries
        // them all.
        const bool due = DueFasi();
        StampaCarichiPermanentiFase1();
        if (due)
            StampaCarichiPermanentiFase2();
        StampaCarichiEsercizio();
        StampaCarichiAsteFase1();
        if (due)
            StampaCarichiAsteFase2();
    } else if ((T >= 5 && T <= 9) || T == 11) {
        StampaCarichiPermanentiFase1();
        StampaCarichiEsercizio();
        StampaCarichiAsteFase1();
    }
    if ((T >= 1 && T <= 9) || T == 11)
        StampaCombinazioniCaricoSolaio();
    // The strip width is held in mm and printed in cm: 1000 becomes 100 cm.
    StampaRiga("I risultati delle verifiche si riferiscono ad una fascia larga : " +
               floatS(m.Solaio().LarghezzaStriscia() / 10.0) + " cm");
    StampaRiga("Metodo di verifica: Stati Limite.");
    StampaRiga({});
    if (T >= 1 && T <= 4) {
        StampaArmaturaLongitudinale(true);
        StampaResistenzaFase1(true);
        StampaDeformabilita(true);
        StampaFlessione(true);
        StampaTaglio(true);
        StampaPunzonamento(true);
        StampaDeformabilitaFase2(true);
        // Cracking is reported for types 1 and 2 only, the same limit the chapter tree applies.
        if (T == 1 || T == 2)
            StampaFessurazione(true);
        vantor::StampaCr3({});
    } else if (T == 5 || T == 6 || T == 7 || T == 9) {
        StampaVerificheAsteSecco();
    } else if (T == 8) {
        // Type 8 has planking, so the check of the boards follows that of the members.
        StampaVerificheAsteSecco();
        RigheVuote(2);
        StampaVerificaTavolato();
    } else if (T == 11) {
        // The bars of the slab come from the timber-concrete data of the floor, while their cover
        // comes from the general data.
        const auto& r = m.Solaio().DatiLegnoCls;
        TitoloCapitolo("ARMATURA LONGITUDINALE", false);
        StampaRiga("L'armatura longitudinale annegata nel getto ha le seguenti caratteristiche:");
        StampaRiga("diametro:               " + floatS(r.FerriDia()) + " mm");
        StampaRiga("numero barre al metro:  " + floatS(r.FerriNumMetro()));
        StampaRiga("copriferro netto:        " + floatS(m.DatiGen().CopriferroSup()) + " mm");
        RigheVuote(1);
        TitoloParagrafo(" VERIFICHE SLV", true);
        RigheVuote(1);
        TitoloParagrafo(" Verifiche elementi in legno", false);
        StampaVerificheAsteSecco();
        RigheVuote(2);
        StampaVerificaTavolato();
        vantor::StampaCr3({});
        TitoloParagrafo(" Verifiche soletta collaborante in C.A.", false);
        RigheVuote(1);
        StampaFlessione(true);
        StampaTaglio(true);
        vantor::StampaCr3({});
        StampaConnettori(true);
        vantor::StampaCr3({});
    } else if (T == 12) {
        vantor::StampaCr3({});
        // The same writer serves both reports: true here, false in ScriviRelazione.
        RelazioneSolaioComposto(true);
    }
}

// ---------------------------------------------------------------------------
// Load analysis.

std::string TRelazioneSolaio::SiglaProfilato(int tipo)
{
    if (tipo == 1 || tipo == 2 || tipo == 5 || tipo == 6)
        return "LG";
    if (tipo == 3 || tipo == 4)
        return "Predalle";
    // Other types have no short name, so the load row that appends this text ends after "profilato
    // ".
    return {};
}

bool TRelazioneSolaio::PresenzaSbalzi() const
{
    // A floor without nodes raises an error instead of answering false, which would read as a
    // floor without cantilevers.
    if (!locClass || locClass->NumNodi() < 1)
        throw vantor::ERangeError("nodi del solaio");
    // An end counts as a cantilever also when it rests on a prop, which holds the floor only
    // during casting, or when it is held in the horizontal direction alone.
    auto libero = [](Tpdl_VincE v) {
        return v == Tpdl_VincE::VE_Libero || v == Tpdl_VincE::VE_Puntello || v == Tpdl_VincE::VE_SoloOrizzontale;
    };
    // Only the first and the last node are looked at; a free node in between does not count.
    return libero(locClass->getNodo(0).Vincolo) || libero(locClass->getNodo(locClass->NumNodi() - 1).Vincolo);
}

void TRelazioneSolaio::ApriTabellaCarichi(int colonne)
{
    // The alignment is changed just for the opening of this table. The first 22 columns then
    // return to 1, so that the check tables opened later do not take the alignment of the load
    // tables.
    std::fill(Align.begin(), Align.begin() + 22, 3);
    vantor::Rtf_ApriTabella(false, 1, colonne, Larg, Align, Bold, "Times New Roman", vantor::clNone, false, false);
    std::fill(Align.begin(), Align.begin() + 22, 1);
}

void TRelazioneSolaio::RigaCarico(const std::string& voce, double valore, bool totale, bool colonnaVuota)
{
    std::size_t i = 0;
    Dati[i++] = voce;
    // In a table of three columns the middle cell takes a blank and the value moves to the third.
    // All the rows of one table must pass the same flag, or their values would fall in different
    // columns.
    if (colonnaVuota)
        Dati[i++] = " ";
    Dati[i] = "= " + floatS(valore) + " daN/m";
    // A total row is written with the heading flag, which sets it apart from the single loads
    // above it.
    RigaTabella(totale);
}

void TRelazioneSolaio::StampaAnalisiCarichi()
{
    // The pattern of all the load titles: a calling program gets a title without number, the full
    // report first advances the counter of the level (1 for chapters, 2 for paragraphs) and then
    // asks for the number. The other order would print the number of the title before.
    if (Bool_ChiamanteEsterno)
        TitoloCapitolo(" ANALISI DEI CARICHI", false);
    else {
        vantor::IncrementaParagrafo(1);
        TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". ANALISI DEI CARICHI", true);
    }
    StampaRiga("Analisi dei carichi agenti su una fascia larga : " +
               floatS(locClass->Solaio().LarghezzaStriscia() / 10.0) + " cm.");
    RigheVuote(1);
}

namespace {

// The line load of an area load w (daN/m²) over the strip, daN/m.
double CaricoLineare(const TGRUFO_Solaio& s, double w) { return s.LarghezzaStriscia() * w / 1000.0; }

// A thickness that is not a number counts as present.
bool GettoPresente(float h) { return !(h <= 0); }

} // namespace

void TRelazioneSolaio::StampaCarichiPermanentiFase1()
{
    const bool due = DueFasi();
    if (Bool_ChiamanteEsterno)
        TitoloParagrafo(due ? " Carichi permanenti - Fase 1" : " Carichi permanenti ", false);
    else {
        vantor::IncrementaParagrafo(2);
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + (due ? ". Carichi permanenti - Fase 1" : ". Carichi permanenti "),
                        true);
    }
    StampaRiga("g1\t   : carichi permanenti strutturali");
    StampaRiga("g2\t   : carichi permanenti non strutturali");
    RigheVuote(1);
    const auto& s = locClass->Solaio();
    const int T = Tipo();
    Larg[0] = 5000;
    Larg[1] = 2500;
    // The factor 100 brings the section weights to the daN/m that RigaCarico prints.
    const double proprio = SezioneFase1.Peso_Spec * SezioneFase1.Area * 100;
    ApriTabellaCarichi(2);
    // Type 11 prints the weight of the whole section in one row; the other types start from the
    // profile alone.
    double g1 = T == 11 ? SezioneFase1.Peso_Sez * 100 : proprio;
    RigaCarico("Peso proprio profilato " + SiglaProfilato(T), g1, false);
    if (T == 8 || T == 12 || T == 9) {
        // What remains of the section weight once the profile is taken out, so for these types g1
        // ends up as the whole weight. With Peso_Sez = 2 and a profile of 0.5 the rows read 50 and
        // 150, and g1 is 200.
        const double resto = (SezioneFase1.Peso_Sez - SezioneFase1.Peso_Spec * SezioneFase1.Area) * 100;
        // The cast concrete is named only if there is some: for types 8 and 12 a height of 0 or
        // less leaves the planking alone in the label.
        RigaCarico(T == 9 ? "Peso Tavelloni + Getto Cls"
                   : GettoPresente(s.AltezzaNervatura()) ? "Peso Tavolato + Getto Cls"
                                                         : "Peso Tavolato",
                   resto, false);
        g1 += resto;
    }
    RigaCarico("g1", g1, true);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
    // An area load becomes a line load over the strip: 200 daN/m² on a strip of 600 mm is 120
    // daN/m.
    const double portati = CaricoLineare(s, locClass->DatiGen().PermPortatiFase1());
    ApriTabellaCarichi(2);
    double g2 = portati;
    // The calculation adds the weight of the cast concrete to the
    // non-structural permanent load of the first model whatever the floor's
    // phases: a floor cast in one phase carries it in its one model, and
    // its g2 is printed as the load the model takes.
    if (due || SezioneFase1.Peso_Getto != 0) {
        RigaCarico("Peso proprio getto CLS", SezioneFase1.Peso_Getto * 100, false);
        // Row and total must grow by the same amount: a cast of 2.5 per unit adds 250, and with
        // 120 of carried loads g2 reads 370.
        g2 += SezioneFase1.Peso_Getto * 100;
    }
    RigaCarico("Carichi Permanenti Portati", portati, false);
    RigaCarico("g2", g2, true);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::StampaCarichiPermanentiFase2()
{
    if (Bool_ChiamanteEsterno)
        TitoloParagrafo(" Carichi permanenti - Fase 2", true);
    else {
        vantor::IncrementaParagrafo(2);
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Carichi permanenti - Fase 2", true);
    }
    StampaRiga("g1  \t : carichi permanenti strutturali");
    StampaRiga("g2\t   : carichi permanenti non strutturali");
    RigheVuote(1);
    const auto& s = locClass->Solaio();
    const int T = Tipo();
    // Three columns here against two in the first phase. The middle one stays blank, which is why
    // every RigaCarico below passes true as its last argument.
    Larg[0] = 5000;
    Larg[1] = 3000;
    Larg[2] = 2500;
    double g1 = SezioneFase2.Peso_Spec * SezioneFase2.Area * 100;
    // For types 1 and 2 the weight of the phase-1 profile is added to that of the phase-2 section.
    if (T == 1 || T == 2)
        g1 += SezioneFase1.Peso_Spec * SezioneFase1.Area * 100;
    ApriTabellaCarichi(3);
    RigaCarico("Peso proprio sezione trasversale ", g1, false, true);
    if (T == 12) {
        // As in the first phase, the weight beyond the profile gets its own row; it is read from
        // the phase-1 section, not from the phase-2 one.
        const double resto = (SezioneFase1.Peso_Sez - SezioneFase1.Peso_Spec * SezioneFase1.Area) * 100;
        RigaCarico(GettoPresente(s.AltezzaNervatura()) ? "Peso Tavolato + Getto Cls" : "Peso Tavolato", resto, false,
                   true);
        g1 += resto;
    }
    RigaCarico("g1", g1, true, true);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
    const double portati = CaricoLineare(s, locClass->DatiGen().PermPortatiFase2());
    ApriTabellaCarichi(3);
    RigaCarico("Carichi Permanenti Portati", portati, false, true);
    RigaCarico("g2", portati, true, true);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::StampaCarichiPermanentiLegnoCls()
{
    // The tree uses this writer for type 12, for which DueFasi is false, so the title comes out
    // without a phase.
    const bool due = DueFasi();
    if (Bool_ChiamanteEsterno)
        TitoloParagrafo(due ? " Carichi permanenti - Fase 1" : " Carichi permanenti ", false);
    else {
        vantor::IncrementaParagrafo(2);
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + (due ? ". Carichi permanenti - Fase 1" : ". Carichi permanenti "),
                        true);
    }
    StampaRiga("g1\t   : carichi permanenti strutturali");
    StampaRiga("g2\t   : carichi permanenti non strutturali");
    RigheVuote(1);
    const auto& s = locClass->Solaio();
    const int T = Tipo();
    Larg[0] = 5000;
    Larg[1] = 2500;
    ApriTabellaCarichi(2);
    double g1 = T == 11 ? SezioneFase1.Peso_Sez * 100 : SezioneFase1.Peso_Spec * SezioneFase1.Area * 100;
    RigaCarico("Peso proprio profilato " + SiglaProfilato(T), g1, false);
    if (T == 8 || T == 12 || T == 9) {
        const double resto = (SezioneFase1.Peso_Sez - SezioneFase1.Peso_Spec * SezioneFase1.Area) * 100;
        RigaCarico(T == 9 ? "Peso Tavelloni + Getto Cls"
                   : GettoPresente(s.AltezzaNervatura()) ? "Peso Tavolato + Getto Cls"
                                                         : "Peso Tavolato",
                   resto, false);
        g1 += resto;
    }
    RigaCarico("g1", g1, true);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(2);
    // Here the text parts from StampaCarichiPermanentiFase1: the carried loads are those of phase
    // 2, and no row for the cast concrete is added to g2.
    const double portati = CaricoLineare(s, locClass->DatiGen().PermPortatiFase2());
    ApriTabellaCarichi(2);
    RigaCarico("Carichi Permanenti Portati", portati, false);
    RigaCarico("g2", portati, true);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
}

void TRelazioneSolaio::StampaCarichiEsercizio()
{
    const bool due = DueFasi();
    if (Bool_ChiamanteEsterno)
        TitoloParagrafo(due ? " Carichi esercizio - Fase 2 " : " Carichi esercizio ", false);
    else {
        vantor::IncrementaParagrafo(2);
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + (due ? ". Carichi esercizio - Fase 2 " : ". Carichi esercizio "),
                        true);
    }
    // Raises an error on a floor without nodes, after the title has been printed.
    const bool sbalzi = PresenzaSbalzi();
    const auto dg = locClass->DatiGen();
    const bool sisma = dg.Sisma() != 0;
    StampaRiga("q\t  : carichi esercizio sulle campate");
    if (sbalzi) {
        // The seismic load concerns the cantilevers, so its legend and its table appear only when
        // the floor has some and the earthquake is switched on.
        StampaRiga("qs\t   : carichi esercizio sugli sbalzi");
        if (sisma)
            StampaRiga("qs_Sisma  : carico equivalente al sisma sugli sbalzi");
    }
    RigheVuote(1);
    const auto& s = locClass->Solaio();
    // The choice rests on TySolaio and not on DueFasi: a type 12 floor with TySolaio 0 reads the
    // phase-2 load although its title names no phase.
    const double q = CaricoLineare(s, locClass->TySolaio() != 0 ? dg.CaricoEsercizio() : dg.CaricoEsercizioFase2());
    Larg[0] = 5000;
    Larg[1] = 2500;
    ApriTabellaCarichi(2);
    RigaCarico("carichi esercizio sulle campate ", q, false);
    RigaCarico("q", q, true);
    vantor::Rtf_ChiudiTabella();
    RigheVuote(1);
    // Each load has a table of its own with a total, under the same condition as its legend above,
    // so that legend and tables always agree.
    if (sbalzi) {
        const double qs = CaricoLineare(s, dg.CaricoEsercizioSbalzi());
        ApriTabellaCarichi(2);
        RigaCarico("carichi esercizio sugli sbalzi ", qs, false);
        RigaCarico("qs", qs, true);
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
        if (sisma) {
            const double qe = CaricoLineare(s, dg.CaricoSismaSbalzi());
            ApriTabellaCarichi(2);
            RigaCarico("Carichi equivalenti al sisma", qe, false);
            RigaCarico("qs_Sisma", qe, true);
            vantor::Rtf_ChiudiTabella();
            RigheVuote(1);
        }
    }
    StampaCarichiPropriSbalzi();
}

// ---------------------------------------------------------------------------
// Full report: the chapter tree and the driver.

void TRelazioneSolaio::SelezionaTuttiICapitoli()
{
    // Slots count from 1 and the selection from 0, hence the minus one. Slots without an item on
    // this floor keep the selection they had. As the tree is built here, a floor must be assigned.
    for (const auto& v : CreaAlberoCapitoli())
        ImpostazioniRelazione.ParagrafiSelezionati[static_cast<std::size_t>(v.Slot) - 1] = 1;
}

std::vector<TRelazioneSolaio::TVoceCapitolo> TRelazioneSolaio::CreaAlberoCapitoli()
{
    if (!locClass)
        throw vantor::EMovra("Relazione del solaio: nessun solaio assegnato, l'indice dei capitoli non può essere "
                             "costruito.");
    // EseguiCapitolo takes a non-zero Id as the sign that a chapter exists, so the marks of a
    // floor handled earlier have to go before the new ones are set.
    Id.fill(0);
    ImpostazioniRelazione.IdParagrafi.fill(0);
    std::vector<TVoceCapitolo> voci;
    const int T = Tipo();
    const int K = locClass->TySolaio();
    const auto dg = locClass->DatiGen();
    // With this verification method the check captions say TA, and the punching and cracking
    // paragraphs are left out.
    const bool A = dg.MetodoVerifica() != 0;
    const std::string X = Slv() ? "SLV" : "SLU";
    const bool V = VerificheDisponibili;
    // Results for at least one steel or timber member; without them a floor of types 5 to 9 has no
    // "Verifiche" chapter.
    const bool W = !verAs.empty() || !verAw.empty();
    const bool D1 = d_ou.Presenti[0] != 0;
    // Any one of the three service deflection families is enough to list the paragraph.
    const bool D2 = d_ou.Presenti[1] != 0 || d_ou.Presenti[2] != 0 || d_ou.Presenti[3] != 0;
    // The counter grows before it is used, so the first chapter takes slot 2 and slot 1 is never
    // given out.
    int slot = 1;
    // `presente`: the slot is in the list for this floor; `item`: its item
    // is in the tree (a chapter this program does not write has none).
    auto voce = [&](bool presente, const std::string& caption, int padre, const std::string& avanzamento,
                    TScrittore w, bool item = true) {
        // The two ways of leaving a chapter out differ. With `presente` false no slot is used and
        // the following ones move up; with `item` false the slot is used but stays empty.
        // Selections are stored by slot, so adding, removing or moving a call shifts the meaning
        // of the ones after it.
        if (!presente)
            return 0;
        ++slot;
        if (!item || !w)
            return 0;
        Id[static_cast<std::size_t>(slot)] = slot;
        ImpostazioniRelazione.IdParagrafi[static_cast<std::size_t>(slot) - 1] = slot;
        voci.push_back({slot, caption, padre, avanzamento, w});
        // The slot is returned so that sub-items can name it as their parent; 0 means that no item
        // was made.
        return slot;
    };
    // Type 12 shares the load items of the dry floors, though not their writer for the permanent
    // loads.
    const bool T14 = T >= 1 && T <= 4, T59 = (T >= 5 && T <= 9) || T == 12;
    voce(true, "Testata", 0, "Intestazione", &TRelazioneSolaio::StampaIntestazione);
    voce(true, "Normativa di riferimento", 0, "Normativa", &TRelazioneSolaio::StampaNormativa);
    voce(true, "Sistema di riferimento", 0, "Sistema di riferimento", &TRelazioneSolaio::StampaSistemaRiferimento);
    voce(true, "Caratteristiche dei materiali", 0, "Caratteristiche materiali", &TRelazioneSolaio::StampaMateriali);
    voce(true, "Modello strutturale", 0, "MODELLO DI CALCOLO", &TRelazioneSolaio::StampaModelliCalcoloSolaio);
    voce(true, "Caratteristiche sezione trasversale", 0, "Caratteristiche sezione trasversale",
         &TRelazioneSolaio::CaratteristicheSezioneTrasv);
    const int analisi = voce(true, "Analisi dei carichi", 0, "Analisi dei carichi", &TRelazioneSolaio::StampaAnalisiCarichi);
    // A floor cast in one phase has no phases: its load items are named as
    // the dry floors' are, and it has no phase-2 permanent loads (its one
    // model carries them all; the slot stays, with no item).
    const bool due = DueFasi();
    voce(T14, due ? "Carichi permanenti - Fase 1" : "Carichi permanenti ", analisi,
         due ? "Carichi permanenti in  fase 1" : "Carichi permanenti", &TRelazioneSolaio::StampaCarichiPermanentiFase1);
    voce(T14, "Carichi permanenti - Fase 2", analisi, "Carichi permanenti in  fase 2",
         &TRelazioneSolaio::StampaCarichiPermanentiFase2, due);
    voce(T14, due ? "Carichi Esercizio  - Fase 2" : "Carichi Esercizio  ", analisi,
         due ? "Carichi esercizio in  fase 2" : "Carichi esercizio", &TRelazioneSolaio::StampaCarichiEsercizio);
    // Same caption for all these types; only the writer changes, since type 12 takes its carried
    // loads from phase 2.
    voce(T59, "Carichi permanenti ", analisi, "Carichi permanenti",
         T == 12 ? &TRelazioneSolaio::StampaCarichiPermanentiLegnoCls : &TRelazioneSolaio::StampaCarichiPermanentiFase1);
    voce(T59, "Carichi Esercizio  ", analisi, "Carichi esercizio", &TRelazioneSolaio::StampaCarichiEsercizio);
    if (T == 12) {
        // The composite floor's report: one phase in service, then its own
        // written check.
        const int dati =
            voce(true, "Dati per l'analisi", 0, "Dati per l'analisi", &TRelazioneSolaio::StampaDatiAnalisi);
        const int geo = voce(true, "Geometria struttura", dati, "Geometria struttura",
                             &TRelazioneSolaio::StampaGeometriaStruttura);
        voce(true, "Caratteristiche dei nodi", geo, "Caratteristiche dei nodi",
             &TRelazioneSolaio::StampaCaratteristicheNodiSolaio);
        voce(true, "Caratteristiche dei aste", geo, "Caratteristiche dei aste",
             &TRelazioneSolaio::StampaCaratteristicheAsteSolaio);
        const int car = voce(true, "Carichi agenti sulla struttura", dati, "Carichi agenti sulla struttura",
                             &TRelazioneSolaio::StampaCarichiStruttura);
        // The composite floor uses the phase-2 writers for node and member loads, under captions
        // that name no phase.
        voce(true, "Carichi concentrati sui nodi", car, "Carichi concentrati sui nodi",
             &TRelazioneSolaio::StampaCarichiNodiFase2);
        voce(true, "Carichi ripartiti sulle aste", car, "Carichi ripartiti sulle aste",
             &TRelazioneSolaio::StampaCarichiAsteFase2);
        voce(true, "Combinazioni di Carico", 0, "Combinazioni di Carico",
             &TRelazioneSolaio::StampaCombinazioniCaricoSolaio);
        // The list ends here for type 12: no results and no check items. ScriviRelazione does not
        // walk this list for it but hands over to RelazioneSolaioComposto.
        return voci;
    }
    const int dati = voce(true, "Dati per l'analisi", 0, "Dati per l'analisi", &TRelazioneSolaio::StampaDatiAnalisi);
    const int geo = voce(true, "Geometria struttura", dati, "Geometria struttura",
                         &TRelazioneSolaio::StampaGeometriaStruttura);
    voce(true, "Caratteristiche dei nodi", geo, "Caratteristiche dei nodi",
         &TRelazioneSolaio::StampaCaratteristicheNodiSolaio);
    voce(true, "Caratteristiche dei aste", geo, "Caratteristiche dei aste",
         &TRelazioneSolaio::StampaCaratteristicheAsteSolaio);
    const int car = voce(true, "Carichi agenti sulla struttura", dati, "Carichi agenti sulla struttura",
                         &TRelazioneSolaio::StampaCarichiStruttura);
    // A one-phase floor has two load items here and a two-phase floor four, so from this point the
    // same chapter has a different slot on the two kinds of floor. The single model of a one-phase
    // floor is written by the phase-1 writers.
    voce(K != 0, "Carichi concentrati sui nodi", car, "Carichi concentrati sui nodi",
         &TRelazioneSolaio::StampaCarichiNodiFase1);
    voce(K != 0, "Carichi ripartiti sulle aste", car, "Carichi ripartiti sulle aste",
         &TRelazioneSolaio::StampaCarichiAsteFase1);
    voce(K == 0, "Carichi concentrati sui nodi - Fase 1", car, "Carichi concentrati sui nodi - Fase 1",
         &TRelazioneSolaio::StampaCarichiNodiFase1);
    voce(K == 0, "Carichi ripartiti sulle aste - Fase 1", car, "Carichi ripartiti sulle aste - Fase 1",
         &TRelazioneSolaio::StampaCarichiAsteFase1);
    voce(K == 0, "Carichi concentrati sui nodi - Fase 2", car, "Carichi concentrati sui nodi - Fase 2",
         &TRelazioneSolaio::StampaCarichiNodiFase2);
    voce(K == 0, "Carichi ripartiti sulle aste - Fase 2", car, "Carichi ripartiti sulle aste - Fase 2",
         &TRelazioneSolaio::StampaCarichiAsteFase2);
    voce(true, "Combinazioni di Carico", 0, "Combinazioni di Carico",
         &TRelazioneSolaio::StampaCombinazioniCaricoSolaio);
    // The results chapters need the solver's results of the phase.
    const bool R1 = datiCalc1 && datiInV1, R2 = datiCalc2 && datiInV2;
    // When the solver's results are absent the items go but their slots remain, so the chapters
    // after them keep their numbers before and after a calculation.
    const int ris = voce(true, "Risultati di calcolo ", 0, "Risultati ", &TRelazioneSolaio::StampaIntroRisultati, R1);
    const int f1 = voce(true, K == 0 ? "Risultati - Fase 1" : "Risultati ", ris,
                        K == 0 ? "Risultati di calcolo - Fase 1" : "Risultati di calcolo ",
                        &TRelazioneSolaio::StampaRisultatiFase1, R1);
    voce(true, "Cinematismi nodali", f1, "Cinematismi nodali", &TRelazioneSolaio::StampaCinematismiFase1, R1);
    voce(true, "Sollecitazioni aste", f1, "Sollecitazioni aste", &TRelazioneSolaio::StampaSollecitazioniFase1, R1);
    voce(true, "Reazioni vincolari", f1, "Reazioni vincolari", &TRelazioneSolaio::StampaReazioniFase1, R1);
    // Needs the results of both phases, because its parent item exists only with those of the
    // first; with phase 2 alone it would hang from no chapter.
    const int f2 = voce(K == 0, "Risultati - Fase 2", ris, "Risultati di calcolo - Fase 2",
                        &TRelazioneSolaio::StampaRisultatiFase2, R1 && R2);
    voce(K == 0, "Cinematismi nodali", f2, "Cinematismi nodali", &TRelazioneSolaio::StampaCinematismiFase2, R1 && R2);
    voce(K == 0, "Sollecitazioni aste", f2, "Sollecitazioni aste", &TRelazioneSolaio::StampaSollecitazioniFase2,
         R1 && R2);
    voce(K == 0, "Reazioni vincolari", f2, "Reazioni vincolari", &TRelazioneSolaio::StampaReazioniFase2, R1 && R2);
    // Listed for two-phase floors only, and with an item only once the check results are
    // available.
    voce(K == 0, "Armatura ", 0, "ARMATURA LONGITUDINALE", &TRelazioneSolaio::CapitoloArmaturaLongitudinale, V);
    // Cast floors need their check results, dry floors those of their members. For the dry ones
    // this chapter has no sub-items: ScriviRelazione writes their checks right after it.
    const bool verifiche = (T14 && V) || (T >= 5 && T <= 9 && W);
    const int ver = voce(verifiche, "Verifiche", 0, "Verifiche", &TRelazioneSolaio::CapitoloVerifiche);
    const bool cv = T14 && V;
    const std::string x = "Verifiche " + X + " - ";
    voce(cv, NomeVerificaGetto(A ? "Verifiche TA - Resistenza" : x + "Resistenza"), ver,
         NomeVerificaGetto(x + "Resistenza"), &TRelazioneSolaio::ParagrafoResistenzaFase1);
    // A floor of one phase has no casting phase: the slot stays, with no
    // item (its writer would write nothing).
    voce(cv && D1, "Verifiche - Deformabilità - Fase 1", ver, "Verifiche - Deformabilità - Fase 1",
         &TRelazioneSolaio::ParagrafoDeformabilita, K == 0);
    // The checks of the finished floor: phase 2 of a floor of two phases,
    // the only phase of the others.
    auto es = [&](const std::string& v) { return NomeVerificaEsercizio(v); };
    voce(cv, es(A ? "Verifiche TA - Flessione" : x + "Flessione"), ver, es(x + "Flessione"),
         &TRelazioneSolaio::ParagrafoFlessione);
    voce(cv, es(A ? "Verifiche TA - Taglio" : x + "Taglio"), ver, es(x + "Taglio"), &TRelazioneSolaio::ParagrafoTaglio);
    voce(cv && !A, es(x + "Punzonamento"), ver, es(x + "Punzonamento"), &TRelazioneSolaio::ParagrafoPunzonamento);
    // Unlike punching and cracking, this paragraph stays under either verification method; only
    // its caption changes.
    voce(cv && D2, es(A ? "Verifiche - Deformabilità" : "Verifiche SLE - Deformabilità"), ver,
         es("Verifiche SLE - Deformabilità"), &TRelazioneSolaio::ParagrafoDeformabilitaFase2);
    voce(cv && (T == 1 || T == 2) && !A, es("Verifiche SLE - Fessurazione agli appoggi"), ver,
         DueFasi() ? "Verifiche SLE - Fessurazione agli appoggi- Fase 2" : "Verifiche SLE - Fessurazione agli appoggi",
         &TRelazioneSolaio::ParagrafoFessurazione);
    return voci;
}

void TRelazioneSolaio::EseguiCapitolo(int slot, const std::string& avanzamento, TScrittore scrittore)
{
    // Asked before every chapter, so a stop takes effect between two chapters and never in the
    // middle of one. The document is still completed and closed by the callers.
    if (Interrotta && Interrotta())
        return;
    const auto s = static_cast<std::size_t>(slot);
    // The range test comes first because the two array reads after it rely on it: with slot 0 the
    // index s - 1 would wrap around to a huge value.
    if (slot >= 1 && slot <= 1000 && Id[s] != 0 && ImpostazioniRelazione.ParagrafiSelezionati[s - 1] != 0) {
        if (Stato)
            Stato(avanzamento + "...");
        (this->*scrittore)();
    }
}

void TRelazioneSolaio::ScriviRelazione()
{
    // The print variables are global and may hold the state of an earlier document, so they are
    // initialised before the text size is set.
    vantor::StampaInitVar(0);
    DimTesto();
    // Built before any chapter runs, as it fills the Id marks that EseguiCapitolo reads. It comes
    // before the type 12 branch, so the marks are set for that floor too.
    const auto voci = CreaAlberoCapitoli();
    const int T = Tipo();
    if (T == 12) {
        RelazioneSolaioComposto(false);
        StampaSommario();
        return;
    }
    DatiInputRelazione = BuildDatiInputVerifiche(*locClass, nullptr, nullptr, false);
    // The load chapters print from these sections, so they are computed once here, whichever
    // chapters are selected.
    CalcolaSezioni();
    if (Stato)
        Stato("Creazione Relazione in corso...");
    RigaSigla();
    // Stays 0 if the tree has no "Verifiche" item; slots start at 2, so the comparison in the loop
    // below then never holds. The item is found by its writer, since its slot changes with the
    // floor and the captions of its sub-items are similar.
    int slotVerifiche = 0;
    for (const auto& v : voci)
        if (v.Scrittore == &TRelazioneSolaio::CapitoloVerifiche)
            slotVerifiche = v.Slot;
    for (const auto& v : voci) {
        EseguiCapitolo(v.Slot, v.Avanzamento, v.Scrittore);
        // The dry floors' member checks follow their "Verifiche" item.
        if (v.Slot == slotVerifiche && ImpostazioniRelazione.ParagrafiSelezionati[static_cast<std::size_t>(v.Slot) - 1]) {
            StampaVerificheAsteSecco();
            // Planking exists on type 8 only, and its check follows that of the members, as in the
            // reduced report.
            if (T == 8) {
                RigheVuote(2);
                StampaVerificaTavolato();
            }
        }
    }
    StampaSommario();
}

void TRelazioneSolaio::StampaSommario()
{
    // The page break comes before the test, so the report ends with a new page even when no table
    // of contents is wanted.
    vantor::Rtf_NuovaPagina();
    if (!ImpostazioniRelazione.Sommario)
        return;
    // The heading is drawn as a box and not through StampaRiga, so the global style has to be set
    // by hand here and put back by hand after it.
    vantor::StampaBold = true;
    vantor::StampaCharSize = 14;
    vantor::StampaAlign = 2;
    vantor::Rtf_Dis_TextBox(6.5f, 0, 10.5f, 0.75f, "SOMMARIO", true, 0, vantor::clBlack, vantor::TColor(0xC0C0C0),
                            0, 1);
    // Drawn with the same position and size as the text box, so that it frames it.
    vantor::Rtf_Dis_Rettangolo(6.5f, 0, 10.5f, 0.75f, 0.05f, vantor::clBlack, vantor::clBlack, 0, 0);
    vantor::StampaAlign = 0;
    vantor::StampaCharSize = 10;
    vantor::StampaBold = false;
    for (int i = 0; i < 3; ++i)
        vantor::StampaCr3({});
    // The table of contents, for which the title helpers raise StampaVoceToc. It is placed after
    // the last chapter.
    vantor::Rtf_InserisciSommarioTOC();
    for (int i = 0; i < 2; ++i)
        vantor::StampaCr3({});
}

bool TRelazioneSolaio::CreaRelazione(const std::string& NomeFileTmp, const Tpdl_class& modello)
{
    // Makes the title writers print numbers; a reduced report run before on the same object would
    // have left the flag set.
    Bool_ChiamanteEsterno = false;
    // The floor is borrowed for the run: afterwards the context holds the
    // floor it held before (the window's), so that its tree can be built
    // again.
    const TRipristinaSolaio ripristina(*this, modello);
    NomeFileRtf = NomeFileTmp + ".Relazione.rtf";
    const auto& imp = ImpostazioniRelazione;
    // Header and page-number texts are passed only when their option is on, otherwise as empty
    // strings. If the document cannot be opened the method leaves here, before the closing object
    // exists, and the borrowed floor is still given back.
    if (!vantor::Rtf_OpenDoc(NomeFileRtf, imp.IntestazioneSuperiore ? imp.TestoIntestazione : std::string(),
                             imp.NumeriPagina ? imp.TestoNumeriPagina : std::string(), imp.MargineSinistro,
                             imp.MargineDestro, imp.MargineSuperiore, imp.MargineInferiore,
                             imp.IntestazionePrimaPagina, false, 0.0, 0.0, 0, 1, std::string(13, ' '), false, false))
        return false;
    // Closes the document on every way out, also when a chapter throws. It is declared after the
    // floor was borrowed and so is destroyed first: the file is closed while the floor is still in
    // place.
    struct TChiudi {
        ~TChiudi() { vantor::Rtf_CloseDoc(false, false, nullptr, true); }
    } chiudi;
    ScriviRelazione();
    // True says that the document was opened and written without an exception; a run stopped
    // through Interrotta also ends here.
    return true;
}

} // namespace pendrel
