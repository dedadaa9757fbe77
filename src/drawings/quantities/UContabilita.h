#pragma once
// The bills of quantities. TContabilita writes a bill as an RTF document of
// tables in the working folder (base name + "." + title + ".rtf"): one table
// per storey from the top down to the foundation level, every group of rows
// opened by a bold heading row and closed by a bold "TOTALE" row, then the
// "Totale Struttura" table. The writer keeps the running totals itself; each
// column has its own number pattern.
//
// Totals are sums of the values as printed (each value rounded by its
// column's pattern before it is added), so that a reader adding a printed
// column gets its "TOTALE"; every bill says so in its closing note.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace drawings::quantities {

class TContabilita {
public:
    static constexpr int MaxColonne = 16, MaxTotali = 151;
    using TRigaTotali = std::array<float, MaxColonne>;
    using TTotali = std::array<TRigaTotali, MaxTotali>;

    std::filesystem::path NomeFileRtf;
    int NCol = 0;
    std::array<int32_t, MaxColonne> LargMM{};
    std::array<int32_t, MaxColonne> Align{}; // 0 left, 2 centred
    std::array<bool, MaxColonne> Bold{};
    std::array<std::string, MaxColonne> Dati, DatiT, FMTDati;
    bool TabellaAperta = false;
    bool PrimoRigo = false;
    bool StampaMat = false;
    TRigaTotali TotaliElem{};
    std::unique_ptr<TTotali> TotaliTot = std::make_unique<TTotali>(), TotaliTot1 = std::make_unique<TTotali>(),
                             TotaliTot2 = std::make_unique<TTotali>(), TotaliTot3 = std::make_unique<TTotali>();
    bool FlagUsaDialogProgress = false;

    // False when the document cannot be created: nothing is written then.
    bool ApriDoc(const nubrel::TInputMovra& InputMovra, const std::string& Materiale, int MaxElem,
                 const std::string& IntestazioneDoc, bool PageLandScape, bool UsaFileGiaAperto, int DimenTestoTitolo);
    // A table opened directly (widths in mm).
    void Rtf_ApriTabella(bool FlagBordi, int TabAlign, int NumCol, const std::array<int32_t, MaxColonne>& LargColMM,
                         const std::array<int32_t, MaxColonne>& AligCol, const std::array<bool, MaxColonne>& BoldCol);
    // A data row: cells ColIniz..ColIniz+2 take the three values. k is the
    // storey (its name titles a new table), -1 the structure ("Totale
    // Struttura"), -2 a table without a title.
    void StampaRiga(const nubrel::TInputMovra& InputMovra, int IndTot1, int IndTot2, int IndTot3, int k, int ColIniz,
                    float VolMc, float SupCarpMq, float MagroMc);
    void StampaRiga(const nubrel::TInputMovra& InputMovra, const std::vector<int>& VetIndTot, int k, int ColIniz,
                    const std::vector<float>& VetValori);
    void StampaRigaVuota();
    void StampaTotaleElem(int ColIniz);
    void StampaTotaleElem(int ColIniz, int ColFinal, const std::string& Testo, const std::string& Testo2);
    void StampaTotaleTot(int IndTot, int ColIniz, int ColFinal, const std::string& Testo, const std::string& Testo2);
    void StampaTotaleTot1(int IndTot1, int ColIniz);
    void StampaTotaleTot2(int IndTot2, int ColIniz);
    void ChiudiTabella();
    // A paragraph of plain text between the tables.
    void StampaNota(const std::string& testo);
    void ChiudiDoc(bool FlagVisualizzaEditor, bool ChiudiIlFile);

    // The value as its column prints it (the pattern applied and read back;
    // as is without a pattern).
    float ValoreStampato(int colonna, float valore) const;
    std::string Formatta(int colonna, float valore) const;

    // Reinforcing steel of the structure by family, material and diameter
    // ("Contabilità Ferri"), from the rebar schedule and the plinth records.
    void ContabilizzaFerri(const nubrel::TInputMovra& InputMovra);
    // The same with the beams by frame and the other families by diameter.
    void ContabilizzaFerri_Telaio(const nubrel::TInputMovra& InputMovra);
    // The piles of the plinths ("Contabilità Pali"): the bars of the
    // concrete piles by steel and diameter, the casings of the single
    // micropiles by steel and wall thickness, the piles themselves grouped
    // by concrete (FlagSortXMater) or by pile diameter.
    void ContabilizzaPali(const nubrel::TInputMovra& InputMovra, bool FlagSortXMater);
    // Floor and balcony areas storey by storey, by slab kind and floor type
    // ("Contabilità Solai e Balconi").
    void ContabilizzaSolai(const nubrel::TInputMovra& InputMovra);
    // Timber beams and columns storey by storey by timber material, timber
    // walls and slabs by panel type ("Contabilità Legno").
    void ContabilizzaLegno(const nubrel::TInputMovra& InputMovra);
    // Concrete volumes, formwork areas and lean concrete of the checked
    // concrete beams, columns and plinths storey by storey by concrete
    // ("Contabilità Cls"); what the model cannot give is said in the
    // document's note.
    void ContabilizzaCls(const nubrel::TInputMovra& InputMovra);

    // Structural steel storey by storey by section type ("Acciaio", landscape):
    // steel beams and columns and composite columns with their clear span,
    // unit weight from the steel-profile catalogue and weight; a type whose
    // profile the catalogue lacks is listed without weight ("n.d.") and
    // named in the document's note.
    void ContabilizzaAcciaio(const nubrel::TInputMovra& InputMovra);
    // The lattice-girder steel bill of the rebar schedules: nothing of its
    // own to write (the schedule's bars are in the steel bills).
    void ContabilizzaFerriTbs(const nubrel::TInputMovra& InputMovra);

    // Ends a report cut short by an error: the document is closed and
    // removed, the progress dialog closed.
    void Interrompi();

private:
    template <class F>
    void Protetto(F&& f)
    {
        try {
            f();
        } catch (...) {
            Interrompi();
            throw;
        }
    }
    void RigaTitolo(int k, const nubrel::TInputMovra& InputMovra);
    void ScriviRigaGrassetto(const std::array<std::string, MaxColonne>& celle, bool intestazione);
    void AggiungiTotali(TRigaTotali& riga, int col, float v);
    void ContabilizzaFerriComune(const nubrel::TInputMovra& InputMovra, bool perTelaio);
    void ContabilizzaPaliCorpo(const nubrel::TInputMovra& InputMovra, bool FlagSortXMater);
    void ContabilizzaSolaiCorpo(const nubrel::TInputMovra& InputMovra);
    void ContabilizzaLegnoCorpo(const nubrel::TInputMovra& InputMovra);
    void ContabilizzaClsCorpo(const nubrel::TInputMovra& InputMovra);
    void ContabilizzaAcciaioCorpo(const nubrel::TInputMovra& InputMovra);

    std::array<int32_t, MaxColonne> largTwip_{}, align_{};
    std::array<bool, MaxColonne> bold_{};
    bool aperto_ = false;
};

// The working files' names of a bill: base name + "." + title + ".rtf", with
// every "à" of the title written "a".
std::filesystem::path NomeFileContabilita(const std::filesystem::path& base, const std::string& titolo);

// The name of slab kind k (0..13) in the floor bill.
std::string NomeGenereSolaio(int k);

// The closing note of every bill.
extern const char* const NotaTotaliContabilita;
// The note of the concrete bill: its rules and what it cannot bill.
extern const char* const NotaContabilitaCls;
// The note of the structural-steel bill.
extern const char* const NotaContabilitaAcciaio;
// Printed when the project holds the joints of the steel-joint designer.
extern const char* const NotaUnioniDiForzaAcciaio;

// The linear mass (kg/m) of a steel profile by its designation in the
// steel-profile catalogue of the data folder (spaces and case ignored);
// none when no table of the catalogue names it.
std::optional<double> PesoProfiloCatalogo(const std::string& designazione);
// Its cross-section area (cm²) from the same catalogue, none as above.
std::optional<double> AreaProfiloCatalogo(const std::string& designazione);

} // namespace drawings::quantities
