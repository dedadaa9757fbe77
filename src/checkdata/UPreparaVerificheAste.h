#pragma once
// Set-up of the steel, timber and composite member checks: material codes,
// base actions and combinations of the member-check records, the placing of
// the check sections along a member chain, the member function and
// dissipative rules, the storey dissipative regime and the default
// geotechnical factors of the foundation checks.
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/quarnet/Qorva_tipi.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

// ---------------------------------------------------------------------------
// Materials.

// Timber grade code of a material record of the material editor: kind, class
// number and sub-number (both from 0), glued-laminated type flag.
int CodiceLegnoDaMateriale(int tipo, int classe, int sottoclasse, bool flagTipo);
// Steel partial factor as the steel check takes it (clamped to 1..2).
double FattoreSicurezzaAcciaio(double gamma);

// ---------------------------------------------------------------------------
// Base actions and combinations (layouts of the member-check records).

// Base action (43 bytes): active 0, name ShortString[20] 1, duration class 22,
// number int16 23, seismic 25, seismic kind 4 26, load factor 27, psi0..2
// 31, 35, 39.
struct TAzioneBase {
    bool Attiva = true;
    std::string Nome;
    uint8_t Durata = 0;
    int16_t Numero = 0;
    bool Sismica = false, SismicaTipo4 = false;
    float FattoreCarico = 1.0f;
    float Psi0 = 0, Psi1 = 0, Psi2 = 0;
    quarnet::TQORVA_AzBaseSingola Immagine() const;
    static TAzioneBase DaImmagine(const quarnet::TQORVA_AzBaseSingola& img);
};
// Combination (243 bytes): active 0, type code 1, number int16 2, 50
// coefficients from 4, duration class 204, name ShortString[20] 205.
struct TCombinazioneAsta {
    bool Attiva = true;
    uint8_t Tipo = 0;
    int16_t Numero = 0;
    std::array<float, 50> Coeff{};
    uint8_t Durata = 0;
    std::string Nome;
    quarnet::TQORVA_CombSingola Immagine() const;
    static TCombinazioneAsta DaImmagine(const quarnet::TQORVA_CombSingola& img);
};

// Combination-type code of a solver check type under a design code (5 D.M.
// 2008, 6 NTC 2018, 3 Eurocode-style) and in assessment mode.
uint8_t TipoCombinazionePerVerifica(int tipoVerifica, int codiceNorma, bool valutazione);
// Short texts of the combination-type codes (0..11) and duration classes (0..4).
std::string Def_SiglaINV(uint8_t tipo);
std::string Def_SiglaDTime(uint8_t durata);
// Duration class of a combination: the shortest-lasting class (the highest
// code) among the base actions with a coefficient, 0 when there is none.
uint8_t Durata_COMB(const std::vector<TAzioneBase>& azioni, const TCombinazioneAsta& c);
// Name "Comb k <type> <duration>", cut to 20 characters.
std::string NomeCombinazioneAsta(int k, uint8_t tipo, uint8_t durata);

// Envelope mode: every combination of every listed check type becomes one
// base action (at most 50), each checked alone by a combination of its own.
struct TTipoVerificaInviluppo {
    int TipoVerifica = 0;
    int NumCombinazioni = 0;
    std::string Descrizione;  // the solver's description of the check type
    // Per combination (0-based) the largest duration class of the model's
    // actions with a coefficient above 0.02.
    std::vector<uint8_t> DurataComb;
};
void PreparaAzioniECombinazioniInviluppo(const std::vector<TTipoVerificaInviluppo>& tipi, bool azioneSismica,
                                         bool azioneSismicaTipo4, int codiceNorma, bool valutazione,
                                         std::vector<TAzioneBase>& azioni, std::vector<TCombinazioneAsta>& comb);

// Action mode: base action i is the model's action i.
struct TAzioneModello {
    std::string Nome;
    int TipoSef = 0;       // the solver's action kind
    bool Sismica = false, SismicaTipo4 = false;
    uint8_t Durata = 0;    // timber duration class
};
struct TFattoriAzioni {
    float FattoreTipo1 = 1, FattoreVariabili = 1, FattoreTipo14 = 1;
    // ψ values of the storey's use category for the design code: the six of
    // the general data in their order.
    std::array<float, 6> Psi{};
};
std::vector<TAzioneBase> AzioniBaseDaModello(const std::vector<TAzioneModello>& azioni, const TFattoriAzioni& f);
// Action mode: the combinations of one check type from the table's column
// of the chosen group; `valide` lists the 1-based model actions valid for the
// type, `coeff(j, k)` the table value of valid action j (from 0) in
// combination k (from 0).
void CombinazioniDaTabella(int tipoVerifica, int codiceNorma, bool valutazione, int numComb,
                           const std::vector<int>& valide, const std::function<float(int, int)>& coeff,
                           const std::vector<TAzioneBase>& azioni, std::vector<TCombinazioneAsta>& comb);

// ---------------------------------------------------------------------------
// Sections along a member chain.
struct TSezioneCatena {
    int TipoEstremo = 0;   // 0 chain end, 1 joint, 2 intermediate
    int Membro = 0;        // 1-based member of the chain
    int Nodo = 0;          // 0 = not tied to a node; 1 start, 2 end of the member
    double AscissaLocale = 0; // cm, along the solver member
    double PosizioneMm = 0;   // along the chain
};
// Places the sections: the two ends of every member (without search), then n
// equally spaced sections (`nSez` >= 1) or one per member middle, each added
// only when no section lies within the member tolerance min(500, L/20) mm.
std::vector<TSezioneCatena> CollocaSezioniCatena(const std::vector<float>& luciCm, const std::vector<uint8_t>& nonInv,
                                                 int nSez);
// Positions turned into distances from the previous section.
std::vector<double> DistanzeSezioni(const std::vector<TSezioneCatena>& s);

// ---------------------------------------------------------------------------
// Members.
struct TAstaInfo {
    uint8_t Tipo = 0;    // member kind: 1 or 3 vertical
    uint8_t Ruolo = 0;   // member role
    bool EsclusaDissipativa1 = false, EsclusaDissipativa2 = false;
};
bool AstaVerticale(const TAstaInfo& a);
int CodiceFunzioneAcciaio(const TAstaInfo& a);
int CodiceFunzioneLegno(const TAstaInfo& a);
bool AstaDissipativa(const TAstaInfo& a, double qX, double qY, bool valutazione);
// Steel code of the steel check from the general data's design code.
int CodiceNormaAcciaio(int codiceNorma, bool metodoVerifica);
int TipoSezComposta(int tipoCollegamento);
// Timber code: 1 for design code 3, 0 for 5, 2 otherwise.
int CodiceNormaLegno(int codiceNorma);
// Composite-column code and name ("Filo - storey", 30 characters).
int CodiceNormaColonnaMista(int codiceNorma);
std::string NomeColonnaMista(int filo, const std::string& nomePiano);

// ---------------------------------------------------------------------------
// Storey dissipative regime and geotechnical defaults.
struct TDatiRegime {
    uint8_t ComportamentoDissipativo = 1;
    uint8_t ClasseDuttilita = 2;
    int CodiceNorma = 6;
    bool Valutazione = false;
    bool ConsSovrastruZona4 = false;
    int PianoMaxIso = 0;
};
uint8_t RegimeDissipativoPiano(const TDatiRegime& d, int piano, bool testDuttilita);

// National-annex factors of the foundation checks: nine groups in record order.
struct TDatiDAN {
    bool SoloApproccio2 = false;
    std::array<std::array<float, 4>, 9> Gruppi{};
    bool operator==(const TDatiDAN&) const = default;
};
void ImpostaDatiPortanzaDefault(const TDatiDAN& predefinito, int codiceNorma, bool eseguiSoloApproccio2,
                                int codiceApproccio, TDatiDAN& out);

} // namespace checkdata
