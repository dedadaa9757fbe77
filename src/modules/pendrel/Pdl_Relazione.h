#pragma once
// The floor module's calculation report: the reduced report that another
// report writes into its own open document (the building report's floor
// annexes, once per floor), the composite-floor report, and the chapters
// they share (load analysis, the check chapters with their outcome marks).
// Engine code over the report window's settings record: the window only
// sets the record and opens the document. Every number a check chapter
// prints is the value the check stored in the output record.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modules/pendrel/Pdl_DatiInput.h"
#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin

namespace pendrel {

struct TRigaMembratura;

// The print settings of the floor report.
struct Tbrask_RelazioneImp {
    std::array<int32_t, 1000> IdParagrafi{};
    std::array<int32_t, 1000> ParagrafiSelezionati{};
    bool IntestazioneSuperiore = true, NumeriPagina = true, Sommario = true;
    float MargineSuperiore = 2.5f, MargineInferiore = 2.0f, MargineSinistro = 2.0f, MargineDestro = 1.0f;
    std::string TestoIntestazione;  // at most 50 characters
    std::string TestoNumeriPagina = ".";
    // Indexes into 6, 8, 10, 12, 14, 16, 18 points.
    uint8_t IndiceDimCapitolo = 4, IndiceDimParagrafo = 3, IndiceDimTesto = 2;
    bool ImmagineStruttura = true, AltreImmagini = true, IntestazionePrimaPagina = false;
    bool UscitaWord = false, OttimizzaWord97 = false;
    uint8_t ModoConversioneImmagini = 1; // 0 fast, 1 standard
};

// Points of a size index; an index past the table takes its last size.
int DimensioneCarattereRelazione(uint8_t indice);

// The name of check section j (0 to 8) of a member.
std::string NomeSezione(int j);
// The number text of the report: two decimals unless told.
std::string floatS(double v, int decimali = 2);

// The report context: the floor model, its check output, the dry-floor
// member results, the settings, the table buffers and the shared values
// the drivers fill before the first chapter.
class TRelazioneSolaio {
public:
    TRelazioneSolaio();

    // The short report of one floor into the document the caller has open:
    // nothing of it is opened, closed or numbered here, and nothing of an
    // earlier floor survives into this one. `idcap1`, `idcap2` are not
    // used; `BolChiamante_Kalder` leaves out the cross-section and
    // materials chapters.
    void RelazioneRidotta(const Tpdl_class& locClass, const quarnet::Tpdl_Dati_Output_ProgTCont& d_ou,
                          const std::vector<quarnet::Tbrask_RisVerAstaSteel>& verAs,
                          const std::vector<quarnet::Tbrask_RisVerAstaWood>& verAw, const Tbrask_RelazioneImp& Imp,
                          int idcap1, int idcap2, bool BolChiamante_Kalder);

    // The composite floor of type 12: the written check of every span at
    // t = 0 and t = inf with the deflections. The argument is not read.
    void RelazioneSolaioComposto(bool);

    // Outcome mark and safety-factor cell of a check.
    static std::string SiglaEsito(float Fs);
    static std::string CellaFs(float Fs);
    // The factor and outcome cells of a table row from column c: a check
    // without demand keeps its cap out of the table, "-" and "Non
    // sollecitato", never a "V".
    // A record holding a value that is no finite number failed: its factor
    // cell says "non numerico", its outcome "NV".
    void CelleEsito(std::size_t c, float Fs, bool senzaDomanda, bool nonNumerico = false);

    // The full report. A chapter slot is an index 2, 3, ... into `Id`; the
    // tree holds the chapters this floor has and this program writes, and
    // a slot without an item (Id 0) is skipped. The driver writes the
    // ticked ones (`ImpostazioniRelazione.ParagrafiSelezionati`).
    using TScrittore = void (TRelazioneSolaio::*)();
    struct TVoceCapitolo {
        int Slot = 0;
        std::string Voce;        // tree caption
        int Padre = 0;           // slot of the parent item, 0 at the root
        std::string Avanzamento; // status text while it is written
        TScrittore Scrittore = nullptr;
    };
    // Rebuilds `Id` (and the settings' copy of it) for the floor and
    // returns the items in order; the ticks are the settings'.
    std::vector<TVoceCapitolo> CreaAlberoCapitoli();
    // Ticks every item of the tree (the default settings).
    void SelezionaTuttiICapitoli();
    void EseguiCapitolo(int slot, const std::string& avanzamento, TScrittore scrittore);
    // Writes the report of `locClass` into the open document.
    void ScriviRelazione();
    void StampaSommario();
    // Opens NomeFileTmp + ".Relazione.rtf", writes the ticked chapters and
    // closes it; false when the file cannot be opened (nothing written).
    // A stop requested between chapters leaves a closed partial file.
    bool CreaRelazione(const std::string& NomeFileTmp, const Tpdl_class& modello);
    std::string NomeFileRtf;
    std::array<int32_t, 1001> Id{};
    // The check output is there (".ver"); dry floors' member results are.
    bool VerificheDisponibili = false;
    // Status text and stop request of the window, when one is showing.
    std::function<void(const std::string&)> Stato;
    std::function<bool()> Interrotta;

    // Check chapters: `Titolo` makes the title a contents entry.
    void CapitoloVerifiche();
    void StampaResistenzaFase1(bool Titolo);
    void StampaVerificheLamieraFase1();
    void StampaFlessione(bool Titolo);
    void StampaTaglio(bool Titolo);
    void StampaDeformabilita(bool Titolo);
    void StampaDeformabilitaFase2(bool Titolo);
    void StampaFessurazione(bool Titolo);
    void StampaPunzonamento(bool Titolo);
    void StampaConnettori(bool Titolo);
    // Dry floors: the member checks, one table per member with each check's
    // demand-to-capacity ratio, as the member check stored it.
    void Stampa_DelmorSteelAsta_Movra(const std::string& nome, const quarnet::Tbrask_RisVerAstaSteel& r);
    void Stampa_DelmorWoodAsta(const std::string& nome, const quarnet::Tbrask_RisVerAstaWood& r);
    void RigheMembratura(const std::vector<TRigaMembratura>& righe);
    void StampaVerificheAsteSecco();
    // The planking of a timber floor checked as a timber member; a check
    // that cannot run prints why, never a pass.
    void StampaVerificaTavolato();
    // Numbered wrappers of the full report.
    void ParagrafoResistenzaFase1();
    void ParagrafoFlessione();
    void ParagrafoTaglio();
    void ParagrafoDeformabilita();
    // The deflection chapter with the title of the floor's phases: the
    // casting phase's of a floor of two, the service one's of a floor of one.
    void ScriviParagrafoDeformabilita();
    void ParagrafoDeformabilitaFase2();
    void ParagrafoFessurazione();
    void ParagrafoPunzonamento();

    // Results chapters of the full report: per load condition and then the
    // envelopes, displacements, member forces and reactions of each phase
    // (phase 2 for a two-phase floor only), from the solver's results.
    void StampaIntroRisultati();
    void StampaRisultatiFase1();
    void StampaCinematismiFase1();
    void StampaSollecitazioniFase1();
    void StampaReazioniFase1();
    void StampaRisultatiFase2();
    void StampaCinematismiFase2();
    void StampaSollecitazioniFase2();
    void StampaReazioniFase2();
    // The solver's results and envelopes of the two phases (borrowed; the
    // results chapters are in the tree only when phase 1's are given).
    corlin::TDatiCalcoloSEF* datiCalc1 = nullptr;
    corlin::TDatiCalcoloSEF* datiCalc2 = nullptr;
    corlin::TPreparaDatiInviluppo* datiInV1 = nullptr;
    corlin::TPreparaDatiInviluppo* datiInV2 = nullptr;

    // Geometry chapters: the nodes with their restraints in each phase and
    // the springs of elastic supports, the members with their lengths.
    void StampaCaratteristicheNodiSolaio();
    void StampaCaratteristicheAsteSolaio();
    // The cross-section in words: the strip's width, the parts of its
    // section with their sizes, its rotation.
    void CaratteristicheSezioneTrasv();
    // The floor type's sketch, centred, where the program draws one.
    void StampaImmagineTipoSolaio();
    // Cast floors (types 1 to 4): the base reinforcement, the panels' and
    // lattices' bars of predalle floors, and the bars the checks added
    // section by section; nothing for other types.
    void StampaArmaturaLongitudinale(bool Titolo);
    bool AggiuntaEstradosso() const;
    bool AggiuntaIntradosso() const;
    // The line loads of every member in every load condition of phase 1
    // and of phase 2, on the global axes.
    void StampaCarichiAsteFase1();
    void StampaCarichiAsteFase2();
    // The load combinations of each phase and check type the floor has,
    // the coefficient of every action in every combination, fifteen
    // combinations to a table.
    void StampaCombinazioniCaricoSolaio();
    // The name of a restraint kind (its low seven bits).
    static std::string NomeVincolo(uint8_t codice);

    // Opening chapters of the full report: the title page (the general
    // data's heading lines and designer), the norms of the floor's code,
    // the reference system, the analysis data; the headings of the
    // geometry and of the loads on the structure.
    void StampaIntestazione();
    void StampaNormativa();
    void StampaSistemaRiferimento();
    void StampaDatiAnalisi();
    void StampaGeometriaStruttura();
    void StampaCarichiStruttura();
    // The user actions' concentrated loads on the nodes of each phase, one
    // table per action that loads some node.
    void StampaCarichiNodiFase1();
    void StampaCarichiNodiFase2();
    // The calculation model of the floor type in each construction phase.
    void StampaModelliCalcoloSolaio();
    // The numbered chapter of the longitudinal bars of cast floors.
    void CapitoloArmaturaLongitudinale();
    // The materials chapter for the floor type, with the values the checks
    // use, and its four property blocks.
    void StampaMateriali();
    void StampaMaterialeCls();
    void StampaMaterialeBarre();
    void StampaMaterialeAcciaio();
    void StampaMaterialeLegno();

    // Load-analysis chapters.
    void StampaAnalisiCarichi();
    void StampaCarichiPermanentiFase1();
    void StampaCarichiPermanentiFase2();
    void StampaCarichiPermanentiLegnoCls();
    void StampaCarichiEsercizio();
    static std::string SiglaProfilato(int tipo);
    bool PresenzaSbalzi() const;

    // Line and heading helpers.
    void StampaRiga(const std::string& testo, bool bold = false, int align = 3, bool italic = false,
                    bool underline = false, bool pedice = false, bool apice = false, bool symbol = false);
    void RigheVuote(int n);
    void DimCapitolo();
    void DimParagrafo();
    void DimTesto();
    void TitoloCapitolo(const std::string& testo, bool voceSommario);
    void TitoloParagrafo(const std::string& testo, bool voceSommario);
    void AzzeraBold();

    // The context. The model is borrowed for the duration of a call.
    const Tpdl_class* locClass = nullptr;
    quarnet::Tpdl_Dati_Output_ProgTCont d_ou;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> verAs;
    std::vector<quarnet::Tbrask_RisVerAstaWood> verAw;
    Tbrask_RelazioneImp ImpostazioniRelazione;
    bool Bool_ChiamanteEsterno = false;
    // Table buffers: the writer reads them at each row, so they live with
    // the context.
    std::array<int32_t, 101> Larg{}, Align{};
    std::array<bool, 101> Bold{};
    std::array<std::string, 101> Dati;
    Tpdl_DatiInput_ProgTCont DatiInputRelazione;
    TSezioneFEM_Solaio SezioneFase1, SezioneFase2;

private:
    int Tipo() const;
    bool DueFasi() const;
    bool Slv() const;
    // The title of a check of the finished floor (`verifica`, as
    // "Verifiche SLU - Flessione"): " - Fase 2" follows it on a floor of two
    // phases; a floor of one phase has no phase 2, and its title ends with a
    // blank, or the numbered heading's full stop (`numerato`: ". " before it).
    std::string TitoloVerificaEsercizio(const std::string& verifica, bool numerato) const;
    // The same check's name in the chapter tree and the progress text.
    std::string NomeVerificaEsercizio(const std::string& verifica) const;
    // Distance of the first two nodes (mm).
    double LuceSolaio() const;
    void CalcolaSezioni();
    // The arrays the check chapters of this floor read hold every member
    // and section: a damaged output stops the report before it writes.
    void ControllaRisultati() const;
    void RigaSigla();
    void ApriTabellaVerifica(int colonne);
    void RigaTabella(bool intestazione);
    void ApriTabellaCarichi(int colonne);
    void RigaCarico(const std::string& voce, double valore, bool totale, bool colonnaVuota = false);
    std::string Simbolo(const std::string& base, const std::string& pedice) const;
    void Legenda(const std::string& base, const std::string& pedice, const std::string& sep, const std::string& testo);
    void Intestazioni(std::initializer_list<std::string> teste);
    void StampaCinematismi(int fase);
    void StampaSollecitazioni(int fase);
    void StampaReazioni(int fase);
    void TitoloBlocco(int larghezza, const std::string& titolo);
    void ApriBlocco(int colonne, int larghezza);
    void RigheCombinazioni();
    void TitoloGeometria(const std::string& testo);
    void TabellaCombinazioni(int fase, int tipo, const std::string& titolo);
    void StampaCarichiAste(int fase);
    void StampaCarichiNodi(int fase);
    // An end cantilever's own loads over the strip as the calculation of
    // the phase takes them: line loads in daN/m (the strip's where the
    // cantilever has none of its own), the parapet's tip force and its
    // seismic force in daN, the tip couple in daN·m with the sign of a
    // node's couple. None outside the service phase.
    struct TCarichiPropriSbalzo {
        int Asta = 0, Nodo = 0; // from 1
        bool Primo = false;
        bool G1Proprio = false, G2Proprio = false, QProprio = false;
        double G1 = 0, G2 = 0, Q = 0;
        double CaricoPunta = 0, MomentoPunta = 0, SismaPunta = 0;
        double CaricoPuntaMetro = 0, MomentoPuntaMetro = 0; // daN/m, daN·cm/m as entered
    };
    std::vector<TCarichiPropriSbalzo> CarichiPropriSbalzi(int fase) const;
    const TCarichiPropriSbalzo* CarichiPropriAsta(const std::vector<TCarichiPropriSbalzo>& v, int asta) const;
    void StampaCarichiPropriSbalzi();
    void StampaCarichiPuntaSbalzi(int fase);
    bool Aggiunta(bool sopra) const;
};

} // namespace pendrel
