#pragma once
// The sheet run: every ticked element of every ticked phase drawn through
// the dispatcher and copied into one paged output, which lays the drawings
// out in strips on sheets of the chosen size and scale and writes each sheet
// as one DXF file; a title block heads the phases (or the storeys).
//
// Output files: folder F (the project's, beside the archive unless the
// engineer chose another), file code C (the archive's name), extension E.
// Names: F/C + phase suffix + "_NN.E"; paged by storey F/C + "_" + storey
// name (or + "_Tutti i piani" in one set) + "_NN.E". A run keeps the list
// of its files in F/C + ".tavole" (one name a line). It writes them into
// the folder F/.C.nuove and, once the set is whole, replaces the earlier
// run's files in F (only those, by the list) with them; a run that fails
// or is killed leaves the earlier set and its list as they were, and the
// next run clears (or, killed while replacing, finishes) what it left. A
// run stopped by the engineer keeps its sheets apart in F/C_interrotte.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UTestataTavole.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor {
class TImpaginato;
}

namespace drawings {

// One phase of the tree of the options dialog: its elements (listed for
// every floor) and what is ticked.
struct TNodoFaseOutput {
    TFaseDisegno Fase = Fase_Travata;
    std::string Didascalia;
    TElencoElementi Elementi;
    bool Spuntato = true;
    std::vector<bool> ElementiSpuntati; // parallel to Elementi
    bool ChiaveSpuntata(int chiave) const;
};
using TAlberoOutput = std::vector<TNodoFaseOutput>;

// The tree of the offered phases: a phase without elements gets no node;
// everything starts ticked.
TAlberoOutput CreaAlberoOutput(const std::vector<TFaseDisegno>& fasi, const TFontiElenchi& fonti);
// One phase and its elements added to the tree (nothing without elements).
void AggiungiFaseAlberoOutput(TFaseDisegno fase, const std::string& didascalia, const TFontiElenchi& fonti,
                              TAlberoOutput& albero);

struct TUscitaTavole {
    std::filesystem::path PathDxf; // F
    std::string CodDxf;            // C
    std::string ExtDxf = "dxf";    // E
    // The archive whose sheets these are. Two archives of one name given
    // one folder would write the same sheet names, and the second would
    // replace the first's whole set: the folder keeps, beside the list, the
    // archive it belongs to, and a run for another archive that still
    // exists is refused before anything is touched. Empty: not kept.
    std::filesystem::path Archivio;
    std::filesystem::path Elenco() const { return PathDxf / (CodDxf + ".tavole"); }
    std::filesystem::path Proprietario() const { return PathDxf / (CodDxf + ".archivio"); }
};
// The project's default output folder: beside the archive, named after it.
std::filesystem::path CartellaTavolePredefinita(const std::filesystem::path& archivio);
// The files the earlier run of this project wrote into its folder (those
// still there); and their deletion, with the list.
std::vector<std::filesystem::path> TavolePrecedenti(const TUscitaTavole& u);
void EliminaTavolePrecedenti(const TUscitaTavole& u);
// Where a run writes its new set, and where a stopped run's sheets stay.
std::filesystem::path CartellaTavoleNuove(const TUscitaTavole& u);
std::filesystem::path CartellaTavoleInterrotte(const TUscitaTavole& u);
// What an earlier run of this project left in its new folder: a whole set
// takes the place of the old one, a partial one is removed. Returns what
// was done, for the engineer (empty when nothing was left).
std::string RiprendiGenerazioneInterrotta(const TUscitaTavole& u);
// Refuses (EMovra, nothing touched) a folder whose sheets of this name
// belong to another archive that still exists; else records this archive.
void ControllaProprietarioTavole(const TUscitaTavole& u);

struct TEsitoGenerazione {
    std::vector<std::filesystem::path> File;
    // One entry per phase that failed: caption and what went wrong.
    std::vector<std::string> FasiFallite;
    bool Interrotto = false;
    // The folder of the project's sheets, and what was found there from an
    // earlier run that did not end.
    std::filesystem::path CartellaTavole;
    std::vector<std::string> Avvisi;
    // The closing message: the files written and the failed phases.
    std::string Riepilogo() const;
};

class TGeneratoreTavole {
public:
    // Draws through `disegno` (its control and context) with `dispatcher`.
    TGeneratoreTavole(TGraficizzazioneEntita& disegno, TDispatcherDisegno& dispatcher);
    ~TGeneratoreTavole();

    // The title block's data and the storeys' names (0..last); without a
    // model the title block has empty project fields and no materials.
    const nubrel::TInputMovra* Modello = nullptr;
    std::vector<std::string> NomiPiani;
    TFontiElenchi Fonti;
    int TipoVisualizzazione = VisDisegni;
    // The progress text (storey and phase being output).
    std::function<void(const std::string&)> Avanzamento;

    // One whole run over the ticked tree (the options dialog has been
    // confirmed): every phase output, the files listed, and the earlier
    // run's files replaced by them. A phase that fails is listed and the
    // run goes on; a sheet that cannot be written ends it (EErroreIO).
    TEsitoGenerazione GeneraTavole(const TAlberoOutput& albero, const TUscitaTavole& uscita);

    // The drawing now in the control copied into the paged output as one
    // drawing block: drawing units (cm) times 10 into millimetres, for every
    // entity kind. Called by the drawings' Rigenera_e_Zooma while the run
    // goes on, and after a drawing that did not copy itself.
    void EsportaDxf();
    // The title block of a phase or storey (Impalc -1: every storey); with
    // a strip height or a row count other than 0 those are set too.
    void DisegnaTestata(TFaseDisegno Fase, int Impalc, double HStriscia, int NumeroRighe, bool FlagForzaDisegno);
    // The scale of a phase: 1 with "Genera in scala reale".
    void ImpostaScalaTavola(int scala);

    // Stop after the element being drawn (the paged output's stop flag).
    void Interrompi();
    vantor::TImpaginato* Impaginato() { return FormCreaDxfImpaginato.get(); }

    // The two title blocks: the fixed one (first back-end) and the
    // template filled with Oggetti_Variabile (second back-end).
    void DisegnaTestata_DxfReader(TFaseDisegno fase, int impalc);
    void DisegnaTestata_VectroDraw(TFaseDisegno fase, int impalc);
    kestra::TVariabiliTestata Oggetti_Variabile;

    // The paged output's operations (no-ops outside a run).
    void ImpaginatoCrea(int n);
    void ImpaginatoApri(const std::string& nome, int righe, int scala, int posizione, int versione,
                        bool scalaSeNonEntra, bool anteprima, bool marcatori);
    void ImpaginatoDefinisciFoglio(double w, double h, double sx, double dx, double sup, double inf);
    void ImpaginatoMostra();
    void ImpaginatoNascondi();
    void ImpaginatoCambioNome(const std::string& nome);
    void ImpaginatoCambiaFoglio();
    void ImpaginatoCambiaColonna();
    void ImpaginatoCambiaNumeroStriscie(int n);
    void ImpaginatoCambiaAltStriscia(double h);
    double ImpaginatoGetAltStriscia() const;
    void ImpaginatoCambiaScala(int n);
    void ImpaginatoChiudi();
    bool ImpaginatoInterrotto() const;

private:
    void PreparaDatiTestata(TFaseDisegno fase, int impalc, bool vd, TDatiTestata& dati,
                            std::vector<TRigaMateriali>& materiali, std::string& titolo) const;
    void GeneraOutPutFase(const TNodoFaseOutput& nodo, int piano, TEsitoGenerazione& esito);
    void RegolaTestataElemento(const TRichiestaDisegno& r);
    std::string NomePiano(int piano) const;
    std::string Nome(const std::string& coda) const;
    const checkdata::TPreferenzeGraficizzazione& P() const;

    TGraficizzazioneEntita& d_;
    TDispatcherDisegno& disp_;
    std::unique_ptr<vantor::TImpaginato> FormCreaDxfImpaginato;
    TUscitaTavole uscita_;
    // The storey of the last title block (1 for the phases whose title block
    // does not follow the storey, -1 before the first).
    int OldImp = 0;
    bool testataFase_ = false; // the phase's set has its title block
    int esportazioni_ = 0;
    std::vector<bool> testataPiano_;
};

} // namespace drawings

namespace drawings {

// The fields of a phase's row in the options dialog's grid (scale, rows,
// text size in per cent); all null for a phase without a row, the text
// size null where the phase has none (the grid shows 100).
struct TCampiGrigliaFase {
    int32_t* Scala = nullptr;
    uint8_t* NumRighe = nullptr;
    int32_t* PercTesto = nullptr;
    bool Presente() const { return Scala != nullptr; }
};
TCampiGrigliaFase CampiGrigliaFase(checkdata::TPreferenzeGraficizzazione& p, TFaseDisegno fase);
// One row per 300 mm of sheet height, 1 to 30 (the rows the grid takes).
int RigheAutomatiche(double altezzaFoglio);

} // namespace drawings
