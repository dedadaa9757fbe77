#pragma once
// The engine of one page of the check-preferences dialog: its controls and
// per-storey grids as plain state, the rules that show, enable and convert
// them by design code, and the copy between the controls and the global
// check-preference record. The Qt page only mirrors this state, so every
// rule runs and is tested without a window.
//
// A page loads the record into its controls (`VisualizzaDati`), lets the user
// change them (`ImpostaSpunta`, `ImpostaTesto`, `ImpostaIndice`,
// `ImpostaCella`, each running the page's enabling rules) and writes every
// control back (`LeggeDati`). A numeric control keeps the value it was given
// until the user types a valid new one, so a page that is only shown and left
// writes back exactly what it loaded.
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Strutture.h"

namespace prefs {

using checkdata::TPreferenzeVerifiche;

// What the pages read of the model (general data and a few model queries).
struct TContestoModello {
    checkdata::TDatiModelloVerifiche Modello; // design code, use class, ductility, ...
    int NumPiani = 0;                         // storeys of the general data (N)
    int NumPianiUsati = 0;                    // the model component's storeys in use
    std::vector<std::string> NomiPiani;       // index 0..N; missing names read "Piano i"
    std::vector<std::string> Acciai;          // names of the reinforcing steels, index 1 first
    bool Esistente = false;                   // an intervention on an existing building
    bool FlagIeT = false;
    bool Buckling = false;
    int NumModiBuckling = 0;
    bool IsolatoriFP = false;                 // friction-pendulum isolators in the model
    std::vector<int> PianiConIsolatori;       // storeys whose columns are isolators
    bool SoloFondazioniSuperficiali = false;
    std::vector<std::string> ColonneStrati;   // stratigraphic columns of the strata editor
    // Validable beams and columns per storey for the general-report page:
    // caption and fixed lines (a column has both lines equal).
    struct TElementoValidabile {
        std::string Nome;
        int32_t FiloI = 0, FiloF = 0;
    };
    std::map<int, std::vector<TElementoValidabile>> TraviValidabili, PilastriValidabili;

    vantor::TNormativa Normativa() const { return Modello.Normativa; }
    std::string NomePiano(int i) const;
};

enum class TTipoControllo { Spunta, Numero, Lista, Radio, Pulsante };

// One control of a page. Lists and radio groups carry their items; numbers
// their range, where 0 is accepted besides it unless `zeroAmmesso` is false.
struct TControllo {
    std::string nome, foglio, caption, hint, unita;
    TTipoControllo tipo = TTipoControllo::Spunta;
    std::vector<std::string> voci;
    bool intero = false;
    double min = 0, max = 0;
    bool zeroAmmesso = true;
    int decimali = 2;
    // State.
    bool spunta = false;
    double valore = 0;
    int indice = -1; // -1: nothing selected
    bool abilitato = true, visibile = true;

    std::string Testo() const; // the number as shown
};

enum class TTipoCella { Intero, Lista, Spunta, Materiale, Reale };

struct TColonnaGriglia {
    std::string header, hint;
    int larghezza = 50;
    TTipoCella tipo = TTipoCella::Intero;
    std::vector<std::string> voci; // list cells: the numbers offered
    int offset = 0;                // byte offset in the storey block
    int byte = 1;                  // 1 unsigned byte, 2 signed 16-bit, 4 Single
    int decimali = 0;
    bool visibile = true;
};

// A grid of the page. By default row r edits storey `primoPiano + r` of the
// per-storey blocks; a grid with `leggi`/`scrivi` edits other data.
struct TGriglia {
    std::string nome, foglio, intestazioneRighe = "Piano";
    std::vector<TColonnaGriglia> colonne;
    int primoPiano = 0;
    std::vector<std::string> righe;          // row captions
    std::vector<std::vector<double>> celle;  // [row][column]
    std::function<double(const TPreferenzeVerifiche&, int riga, int col)> leggi;
    std::function<void(TPreferenzeVerifiche&, int riga, int col, double v)> scrivi;
    std::function<bool(int riga, int col)> selezionabile; // none: every cell
    std::string TestoCella(const TContestoModello& c, int riga, int col) const;
};

// How a control is bound to a record field.
enum class TModoLegame {
    Valore,            // the number, the tick, or the item index + offset
    VoceNumero,        // a list whose item texts are the stored numbers
};
struct TLegame {
    std::string controllo;
    std::function<double(const TPreferenzeVerifiche&)> get;
    std::function<void(TPreferenzeVerifiche&, double)> set;
    TModoLegame modo = TModoLegame::Valore;
    int offsetIndice = 0;          // stored = item index + offset
    bool mostraSoloSeAbilitato = false; // shown ticked only when also enabled
    bool salvaSoloSeAbilitato = false;  // stored ticked only when also enabled
};

// The ordinal of each page kind, with its category caption.
enum class TTipoPagina : uint8_t {
    TP_Travi, TP_Cordoli, TP_Pilastri, TP_Pareti, TP_Architravi, TP_Platee, TP_Solaitc, TP_Plinti,
    TP_DatiGenerali, TP_Ovrum, TP_Geotecnica, TP_Armature, TP_Xlam, TP_DurAzLegno
};
std::string CaptionPagina(TTipoPagina t);

// A request of a page to open the crack-width dialog and where its values go.
struct TRichiestaFessura {
    int tipoCalcolo = 2, combinazione = 1;
    std::string editValore, editValore2;
};

class TFramePrefVer {
public:
    TFramePrefVer(TTipoPagina tipo, const TContestoModello& contesto);
    virtual ~TFramePrefVer() = default;
    TFramePrefVer(const TFramePrefVer&) = delete;
    TFramePrefVer& operator=(const TFramePrefVer&) = delete;

    TTipoPagina Tipo() const { return tipo_; }
    const TContestoModello& Contesto() const { return c_; }

    // The five operations of every page.
    virtual void SettaContext();
    virtual void AttivaEdit() {}
    virtual void VisualizzaDati(TPreferenzeVerifiche& p);
    virtual void Associa_SG() {}
    virtual void LeggeDati(TPreferenzeVerifiche& p);

    int HelpContext() const { return helpContext_; }
    // Hands the page's help context up to the dialog (set by the window).
    std::function<void(int)> OnHelpContext;
    void SettaHelpContextPadre()
    {
        if (OnHelpContext)
            OnHelpContext(helpContext_);
    }
    // The sheet the user is looking at (for the help context).
    void ImpostaFoglioVisibile(const std::string& foglio);
    const std::string& FoglioVisibile() const { return foglioVisibile_; }

    // Controls and grids, in the order the window lays them out.
    const std::vector<TControllo>& Controlli() const { return controlli_; }
    const std::vector<TGriglia>& Griglie() const { return griglie_; }
    // Sheets in order: name and caption; hidden sheets are not offered.
    struct TFoglio {
        std::string nome, caption;
        bool visibile = true;
    };
    const std::vector<TFoglio>& Fogli() const { return fogli_; }

    TControllo& C(const std::string& nome);
    const TControllo& C(const std::string& nome) const;
    TGriglia& G(const std::string& nome);
    TFoglio& F(const std::string& nome);
    bool Esiste(const std::string& nome) const;

    // User input. A refused value leaves the control as it was and returns
    // the Italian message that names the field and its range.
    void ImpostaSpunta(const std::string& nome, bool v);
    std::optional<std::string> ImpostaTesto(const std::string& nome, const std::string& testo);
    void ImpostaIndice(const std::string& nome, int indice);
    std::optional<std::string> ImpostaCella(const std::string& griglia, int riga, int col, const std::string& testo);
    // The grid's assign-to-all command.
    std::optional<std::string> AssegnaATutti(const std::string& griglia, int col, const std::string& testo);

    // Buttons "Calcola valore da normativa": which dialog the button opens;
    // `ApplicaFessura` puts the dialog's values into the edits.
    std::map<std::string, TRichiestaFessura> PulsantiFessura;
    void ApplicaFessura(const std::string& pulsante, float valore, float valore2);

protected:
    TControllo& Aggiungi(TControllo c);
    TControllo& Spunta(const std::string& nome, const std::string& foglio, const std::string& caption);
    TControllo& Numero(const std::string& nome, const std::string& foglio, const std::string& caption, double min,
                       double max, bool intero, const std::string& unita = {});
    TControllo& Lista(const std::string& nome, const std::string& foglio, const std::string& caption,
                      std::vector<std::string> voci);
    TControllo& Radio(const std::string& nome, const std::string& foglio, const std::string& caption,
                      std::vector<std::string> voci);
    // A "Calcola valore da normativa" button beside an edit.
    TControllo& PulsanteFessura(const std::string& nome, const std::string& foglio, int tipoCalcolo,
                                int combinazione, const std::string& edit, const std::string& edit2 = {});
    TGriglia& Griglia(TGriglia g);
    void Foglio(const std::string& nome, const std::string& caption);
    void Lega(TLegame l);
    void LegaGenerico(const std::string& controllo, std::function<double(const TPreferenzeVerifiche&)> get,
                      std::function<void(TPreferenzeVerifiche&, double)> set, bool soloSeAbilitato = false);
    // A Boolean, byte, integer or Single field reached through the pointer that
    // `accesso` gives (see CAMPO).
    template <class Get>
    void LegaCampo(const std::string& controllo, Get accesso, bool soloSeAbilitato = false)
    {
        LegaGenerico(controllo, Lettore(accesso), Scrittore(accesso), soloSeAbilitato);
    }
    // The record is packed, so a field may sit at a misaligned address: it is
    // copied in and out, never read or bound through a typed reference.
    template <class T>
    static T LeggiCampo(const T* q)
    {
        T v;
        std::memcpy(static_cast<void*>(&v), static_cast<const void*>(q), sizeof v);
        return v;
    }
    template <class T>
    static void ScriviCampo(T* q, const T& v)
    {
        std::memcpy(static_cast<void*>(q), static_cast<const void*>(&v), sizeof v);
    }
    template <class Get>
    static auto Lettore(Get accesso)
    {
        return [accesso](const TPreferenzeVerifiche& p) {
            return Valore(LeggiCampo(accesso(const_cast<TPreferenzeVerifiche&>(p))));
        };
    }
    template <class Get>
    static auto Scrittore(Get accesso)
    {
        return [accesso](TPreferenzeVerifiche& p, double v) {
            auto* q = accesso(p);
            auto x = LeggiCampo(q);
            Assegna(x, v);
            ScriviCampo(q, x);
        };
    }
    // Grid columns of the per-storey blocks.
    static std::vector<std::string> Numeri(int da, int a, int passo = 1);
    void CaricaGriglia(TGriglia& g, const TPreferenzeVerifiche& p);
    void ScriviGriglia(const TGriglia& g, TPreferenzeVerifiche& p) const;

    // A click on a control runs the page's handler (enabling rules).
    virtual void Click(const std::string& nome) { AttivaEdit(); }

    void SetHelp(int h)
    {
        helpContext_ = h;
        SettaHelpContextPadre();
    }
    // The sheet chosen among `candidati`; the first visible one if none.
    bool FoglioAttivo(const std::string& foglio) const { return foglioVisibile_ == foglio; }

    static double Valore(const checkdata::TBool& b) { return b ? 1.0 : 0.0; }
    static double Valore(uint8_t v) { return v; }
    static double Valore(int16_t v) { return v; }
    static double Valore(int32_t v) { return v; }
    static double Valore(float v) { return v; }
    static void Assegna(checkdata::TBool& b, double v) { b = v != 0; }
    static void Assegna(uint8_t& b, double v);
    static void Assegna(int16_t& b, double v);
    static void Assegna(int32_t& b, double v);
    static void Assegna(float& b, double v) { b = static_cast<float>(v); }

    std::vector<TLegame> legami_;
    std::vector<TControllo> controlli_;
    std::vector<TGriglia> griglie_;
    std::vector<TFoglio> fogli_;
    const TContestoModello& c_;

private:
    TTipoPagina tipo_;
    int helpContext_ = 0;
    std::string foglioVisibile_;
};

// A page of the given kind for the model; none for the kinds without page.
std::unique_ptr<TFramePrefVer> CreaPagina(TTipoPagina tipo, const TContestoModello& contesto);

// Numbers as the program writes them ("." as decimal separator).
std::string FormattaNumero(double v, int decimali);
// Parses a number typed by the user ("," accepted as decimal separator).
std::optional<double> LeggiNumero(const std::string& testo);

// Raw fields of the per-storey blocks and of the plinth block.
uint8_t BytePiano(const TPreferenzeVerifiche& p, int piano, int offset);
void SetBytePiano(TPreferenzeVerifiche& p, int piano, int offset, uint8_t v);

} // namespace prefs
