#pragma once
// The report writer: one document open at a time, a style state that every
// later write uses, and procedures that add text, tables, pictures, drawn
// boxes and the table of contents. The blocks of the document (RtfModello)
// are written to disk as soon as no later write can change them; the file
// takes its place, whole, when the document is closed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/vantor/Grafica.h"
#include "platform/vantor/RtfModello.h"
#include "platform/vantor/Strutture.h"

namespace vantor {

// The built-in report editor, reached through this interface from engine code.
class IRtfEditorInterno {
public:
    virtual ~IRtfEditorInterno() = default;
    virtual void MostraDocumento(const std::filesystem::path& file) = 0;
};

// Style state read by the next write.
extern int StampaCharSize;  // points
extern bool StampaBold, StampaItalic, StampaUnderline, StampaPedice, StampaApice;
extern int StampaAlign;     // 0 left, 1 right, 2 centred, 3 justified; other values keep the last valid one
extern int StampaColor;     // 0..15, index into the report colour table
extern bool StampaVoceToc;  // the paragraph being written is a table-of-contents entry
// The paragraphs written while set stay on the page of the paragraph that
// follows them (headings and the blank lines under them). A paragraph of
// text just before a table stays with the table's first row anyway: it is
// the table's caption or the sentence that introduces it.
extern bool StampaTieniConSeguente;

// In-band markers of the markup-aware writes. Byte 0xFF never occurs in UTF-8
// text, so a marker cannot be mistaken for a character. The font markers are
// stored in data files and must keep their bytes.
extern const std::string Rtf_B1, Rtf_B0, Rtf_I1, Rtf_I0, Rtf_BI1, Rtf_BI0, Rtf_S1, Rtf_S0;
extern const std::string Rtf_P1, Rtf_P0, Rtf_A1, Rtf_A0, Rtf_N;
extern const std::string Rtf_Fs, Rtf_Ft, Rtf_Fa, Rtf_Fc, Rtf_Fn;

// Fields read by the report editor.
extern IRtfEditorInterno* Srv;
extern std::string NomeFileComp;
extern int numChPnts;
extern std::vector<std::string> stringheSommario;
extern std::vector<int> numPagSomm;

// The report colour table (index 0..15: black, blue, aqua, lime, fuchsia, red,
// yellow, white, navy, teal, green, purple, maroon, olive, grey, silver).
TColor ColoreRtf(int indice);

// Document life. Margins in cm; the page is A4. False when the file cannot be
// created: nothing is written then.
bool Rtf_OpenDoc(const std::string& file, const std::string& intestazione, const std::string& piePagina,
                 float margineSx, float margineDx, float margineSup, float margineInf,
                 bool intestazionePrimaPagina, bool orizzontale, double riservato1, double riservato2,
                 int primoCapitoloMenoUno, int primaPagina, const std::string& spaziatore,
                 bool opzione1, bool opzione2, IRtfEditorInterno* finestra = nullptr,
                 const void* foglioStili = nullptr, const void* editor = nullptr);
// Writes the document and closes it; shows it in the built-in editor when asked.
void Rtf_CloseDoc(bool opzione, bool editorInterno, IRtfEditorInterno* finestra, bool opzione2);
bool Rtf_DocumentoAperto();
// The document being written (for the built-in editor and tests): its
// settings, its table of contents, and of its blocks those not yet on disk
// (the last table, less the rows of a long one already written, and what
// follows it).
const RtfDocumento& Rtf_Documento();
// Called with every block of the documents opened after it, in order, as
// it goes to disk, a long table whole at its end (for a tool that measures
// a report; it keeps such a table's rows meanwhile); empty: none.
void Rtf_OsservaBlocchi(std::function<void(const RtfBlocco&)> osservatore);
void StampaInitVar(int n);

// Writes: colour = paragraph shading (clNone none), bordo = border width,
// then borders top, bottom, left, right.
void Stampa3(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
             bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaCr3(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
               bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaGen3(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
                bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaGenCr3(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
                  bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaGen(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
               bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaGenCr(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
                 bool bSotto = false, bool bSx = false, bool bDx = false);
void Stampa(const std::string& testo = {}, TColor colore = clNone, int bordo = 0, bool bSopra = false,
            bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaCr(const std::string& testo = {}, TColor colore = clNone, int bordo = 0, bool bSopra = false,
              bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaSymbol(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
                  bool bSotto = false, bool bSx = false, bool bDx = false);
void StampaSymbolCr(const std::string& testo, TColor colore = clNone, int bordo = 0, bool bSopra = false,
                    bool bSotto = false, bool bSx = false, bool bDx = false);

void StampaSaltoPagina();
void Rtf_NuovaPagina();
// A page break unless nothing was written since the last one.
void StampaSaltoPaginaSeNecessario();

// Heading numbers: level 1..6, deeper levels restart.
void IncrementaParagrafo(int livello);
std::string GeneraIndiceParagrafo();

void Rtf_AggiungiTab(float posizioneCm, uint8_t tipo = 0);
void Rtf_CancellaTab();

// A picture drawn on a bitmap. Alignment 0 places it after the text, 2 centres
// it, any other follows StampaAlign; scale in percent of 96 dpi.
void Rtf_StampaImmagine(const TBitmap& immagine, int allineamento, int conversione, uint8_t riservato,
                        bool opzione, TColor colore, int intero, TColor sfondo, int spessoreBordo,
                        bool bSopra, bool bSotto, bool bSx, bool bDx, int scala);
void Rtf_StampaImmagineCR(const TBitmap& immagine, int allineamento, int conversione, uint8_t riservato,
                          bool opzione, TColor colore, int intero, TColor sfondo, int spessoreBordo,
                          bool bSopra, bool bSotto, bool bSx, bool bDx, int scala);

// Drawn objects: cm from the left text margin and the current line, y downward.
void Rtf_Dis_Rettangolo(float x1, float y1, float x2, float y2, float spessore, TColor coloreLinea,
                        TColor coloreRiempimento, int stilePenna, int tipoRiempimento);
void Rtf_Dis_TextBox(float x1, float y1, float x2, float y2, const std::string& testo, bool opzione,
                     int orientamento, TColor coloreBordo, TColor coloreRiempimento, int stilePenna,
                     int tipoRiempimento);
void Rtf_Dis_TextBoxA(float x1, float y1, float x2, float y2, const std::string& testo, bool opzione,
                      int orientamento, TColor coloreBordo, TColor coloreRiempimento, int stilePenna,
                      int tipoRiempimento);
void Rtf_Dis_TextBox_CN(float x1, float y1, float x2, float y2, const std::string& testo, bool opzione,
                        int orientamento, TColor coloreBordo, TColor coloreRiempimento, int stilePenna,
                        int tipoRiempimento);
void Rtf_Dis_Linea(float x1, float y1, float x2, float y2, float spessore, TColor colore, int stilePenna);

// The table of contents of every line written with StampaVoceToc set.
void Rtf_InserisciSommarioTOC();

// Tables. Widths in twips; alignment codes 0 left, 1 centre, 2 right, 3
// justified; the column flag makes a column bold. The writer keeps a
// reference to the caller's arrays and reads them at each row, so they must
// live as long as the document (the report's table buffers do). At most 51
// columns.
void Rtf_ApriTabella(bool flagBordi, int tabAlign, int numCol, std::span<const int32_t> larghezze,
                     std::span<const int32_t> allineamenti, std::span<const bool> colonneGrassetto,
                     const std::string& nomeFont = "Times New Roman", TColor sfondo = clNone,
                     bool opzione1 = false, bool opzione2 = false);
// The least widths (twips, 0 none) of the columns of the table last opened,
// read as its widths are: a table wider than the text is narrowed to it,
// every column in proportion, except a column that would then fall under
// its least width (the longest word it holds): it keeps that, and the
// others give the room. Nothing given, nothing kept.
void Rtf_LarghezzeMinimeTabella(std::span<const int32_t> minime);
void Rtf_RigaTabella(std::span<const std::string> celle, bool intestazione, TColor colore = clNone,
                     bool opzione1 = false, bool opzione2 = false);
// Join flag i joins cell i with cell i + 1; the joined run shows its first text.
void Rtf_RigaTabella(std::span<const std::string> celle, std::span<const bool> unione, bool intestazione,
                     TColor colore = clNone, bool opzione1 = false, bool opzione2 = false);
void Rtf_RigaTabellaGen(std::span<const std::string> celle, bool intestazione, TColor colore = clNone,
                        bool opzione1 = false, bool opzione2 = false);
void Rtf_RigaTabellaGen(std::span<const std::string> celle, std::span<const bool> unione, bool intestazione,
                        TColor colore = clNone, bool opzione1 = false, bool opzione2 = false);
// Vertical join of a column's cells (column = cell of the row after the
// horizontal joins, rows from 0 = first row of the last table written, ends
// included). A long table leaves memory as it grows: of a table of 2 000
// rows and more, only its last 1 000 can still be joined (an earlier one
// throws ESituazioneNonPrevista).
void Rtf_UnisciCelle(int tabella, int colonna, int rigaDa, int rigaA);
void Rtf_ChiudiTabella();

} // namespace vantor
