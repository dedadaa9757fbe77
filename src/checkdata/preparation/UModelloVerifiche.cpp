#include "checkdata/preparation/UModelloVerifiche.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

using vantor2::FormaIsolatore;
using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

float& ValoreTelSpezza()
{
    // The drawing preferences' own default until they are loaded.
    static float v = 10.0f;
    return v;
}

const nubrel::TStrutturaDatiGenerali& Dati(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali;
}

bool SottoValutazione(const nubrel::TInputMovra& m)
{
    return Dati(m).Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
}

// Section-type letter of a type number; 0 for a member without a valid type.
char16_t LetteraTipologia(const nubrel::TInputMovra& m, int tipo)
{
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return 0;
    return static_cast<char16_t>(m.EditorTipologie.Tipologia(tipo).Forma);
}

} // namespace

void ImpostaTelSpezzaSeDyMaxDisegno(float valore) { ValoreTelSpezza() = valore; }
float TelSpezzaSeDyMaxDisegno() { return ValoreTelSpezza(); }

// ---------------------------------------------------------------------------

bool ValutazionePGAModello(const nubrel::TInputMovra& m) { return SottoValutazione(m); }

bool TraviCAInCampoElasticoModello(const nubrel::TInputMovra& m)
{
    const auto norma = Dati(m).Codici.Normativa;
    return (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) &&
           m.DatiGenModello.getCodiceDuttilita() == 'N' && !SottoValutazione(m);
}

TDatiModelloVerifiche DatiModelloVerifiche(const nubrel::TInputMovra& m)
{
    const auto& d = Dati(m);
    TDatiModelloVerifiche r;
    r.Normativa = d.Codici.Normativa;
    r.ClasseUso = d.Sito.ClasseUso;
    r.ZonaSismica = d.Sito.ZonaSismica != 0;
    r.ClasseDuttilita = d.Codici.ClasseDuttilita;
    r.MetodoVerifica = d.Codici.MetodoVerifica;
    r.ValutazionePGA = SottoValutazione(m);
    r.TipoComponente = static_cast<uint8_t>(m.TipoInput);
    // Under the older code the settlement horizon follows the nominal life,
    // in steps of 50 years.
    r.CodiceAnniCedimenti =
        static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(d.Sito.VitaNominale / 50.0)), 0, 5));
    r.CategoriaSuolo = d.Sito.CategoriaSuolo;
    r.AccelerazioneProgetto = d.Sito.Pericolosita[3].ag; // life-safety limit state
    float quota = 0.0f;
    bool primo = true;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            const float z = m.GestioneNodi.Elem(s, n).Z;
            if (primo || z > quota)
                quota = z;
            primo = false;
        }
    r.QuotaMassimaNodi = quota;
    r.TelSpezzaSeDyMaxDisegno = TelSpezzaSeDyMaxDisegno();
    r.PresenzaIsolatori = m.GestioneAste.presenzaIsolatori(m.EditorTipologie);
    const int nAzioni = std::clamp<int>(d.Azioni.NumAzioniUtente, 0, nubrel::MaxAzioniUtente);
    for (int a = 1; a <= nAzioni; ++a) {
        r.TipiAzioniVariabili.push_back(d.Azioni.Tipi[a]);
        r.DurataAzioniVariabili.push_back(d.Azioni.DurataLegno[a]);
    }
    return r;
}

std::vector<int> PianiConIsolatori(const nubrel::TInputMovra& m)
{
    std::vector<int> r;
    for (int s = nubrel::MaxPiani; s >= 0; --s)
        for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
            const char16_t l = LetteraTipologia(m, m.Pilastri.getPilastro(f, s).Sezione);
            if (FormaIsolatore(l)) {
                r.push_back(s);
                break;
            }
        }
    return r;
}

// ---------------------------------------------------------------------------
// Rebar.

bool TModelloArmature::ePilHZero(int piano, int num) const
{
    if (!m_.ePilHZero(piano, num))
        return false;
    const int filo = FiloAsta(piano, num);
    const int rif = PianoPilRifTipH0(filo);
    if (rif < 1)
        return false;
    const int pos = PosAsta(filo, rif);
    return pos > 0 && !(rif == piano && pos == num);
}

int TModelloArmature::FiloAsta(int piano, int num) const { return m_.GestioneAste.getAsta1(piano, num).Filo1; }

int TModelloArmature::PianoPilRifTipH0(int filo) const { return m_.Pilastri.getPianoPilRifTipH0(filo); }

int TModelloArmature::PosAsta(int filo, int piano) const { return m_.GestioneAste.getPosAsta(filo, piano); }

bool TModelloArmature::PresenzaFerri(int piano, int num) const { return m_.GestioneAste.presenzaFerri(piano, num); }

bool TModelloArmature::ValutazionePGA() const { return SottoValutazione(m_); }

uint8_t TModelloArmature::TipoAnalisi() const { return Dati(m_).Codici.TipoAnalisi; }

void TModelloArmature::GetFerri(int piano, int num, int sezione, TFerriAsta& f) const
{
    f.Azzera();
    nubrel::TFerriAsta r;
    if (!m_.GestioneAste.getFerri(piano, num, sezione + 1, r))
        return;
    f.Set<int32_t>(0, r.IdFerri);
    f.Set<uint8_t>(4, r.NumSezione);
    f.Set<float>(5, r.Copriferro);
    f.Set<uint8_t>(9, r.DiametroStaffe);
    f.Set<float>(10, r.PassoStaffe);
    f.Set<uint8_t>(14, r.NumBracciY);
    f.Set<uint8_t>(15, r.NumBracciZ);
    f.Set<uint8_t>(16, r.NumMateriale);
    for (int g = 1; g <= nubrel::TFerriAsta::NumGruppi; ++g) {
        const auto& gr = r.Gruppi[g];
        const int n = std::min<int>(gr.NumBarre, nubrel::TFerriAsta::MaxBarre);
        f.Set<uint8_t>(TFerriAsta::OffGruppo(g), static_cast<uint8_t>(n));
        for (int i = 1; i <= n; ++i)
            f.SetBarra(g, i, {gr.Barre[i].X, gr.Barre[i].Y, gr.Barre[i].Diametro});
    }
}

int TModelloArmature::PoligoniStaffe(int piano, int num, int sezione, vantor::TMatPointS& poligoni) const
{
    poligoni.clear();
    const auto a = m_.GestioneAste.getAsta1(piano, num);
    if (a.Sezione < 1 || a.Sezione > m_.EditorTipologie.numTipologie())
        return 0;
    const auto& tipo = m_.EditorTipologie.Tipologia(a.Sezione);
    double cop = 0;
    nubrel::TFerriAsta r;
    if (m_.GestioneAste.getFerri(piano, num, sezione + 1, r))
        cop = r.Copriferro;
    if (cop <= 0) {
        const auto& c = Dati(m_).Materiali.Copriferri;
        if (!nubrel::AstaOrizzontale(a.TipoAsta))
            cop = c[3];
        else
            cop = (tipo.Fondazione || FormaTipologia(tipo.Forma) == TFormaTipologia::Fondazione) ? c[1] : c[2];
    }
    if (FormaTipologia(tipo.Forma) == TFormaTipologia::Circolare) {
        const double raggio = tipo.D[1] / 2.0 - cop;
        if (raggio <= 0)
            return 0;
        vantor::TVetPointS c;
        for (int i = 23; i >= 0; --i) {
            const double ang = i * 15.0 * std::numbers::pi / 180.0;
            c.push_back({static_cast<float>(tipo.D[1] / 2.0 + raggio * std::cos(ang)),
                         static_cast<float>(tipo.D[1] / 2.0 + raggio * std::sin(ang))});
        }
        poligoni.push_back(std::move(c));
        return 1;
    }
    const auto anelli = vantor2::VerticiSezione(tipo);
    if (anelli.empty() || anelli[0].size() < 3)
        return 0;
    const auto& contorno = anelli[0];
    vantor::TPointArrayS p{};
    const int n = static_cast<int>(contorno.size());
    for (int i = 0; i < n; ++i)
        p[i] = contorno[static_cast<std::size_t>(i)];
    for (const auto& pezzo : vantor::Poligoni::DividiPoligonoConcavo(n, p, 1e-3)) {
        const int verso = vantor::Poligoni::Verso_Poligono(pezzo.N, pezzo.P, 1e-6);
        vantor::TPointArrayS dentro{};
        vantor::Poligoni::OffSet_Poligono(pezzo.N, pezzo.P, -cop, dentro);
        // A cover as deep as the portion leaves no room for a stirrup: the
        // moved outline collapses or turns over, its sides running backwards.
        bool valido = verso != 0 && vantor::Poligoni::Verso_Poligono(pezzo.N, dentro, 1e-6) == verso;
        for (int i = 0; i < pezzo.N && valido; ++i) {
            const int j = (i + 1) % pezzo.N;
            const double ax = pezzo.P[j].X - pezzo.P[i].X, ay = pezzo.P[j].Y - pezzo.P[i].Y;
            const double bx = dentro[j].X - dentro[i].X, by = dentro[j].Y - dentro[i].Y;
            valido = ax * bx + ay * by > 0;
        }
        if (!valido)
            continue;
        vantor::TVetPointS v;
        for (int i = 0; i < pezzo.N; ++i)
            v.push_back(dentro[i]);
        poligoni.push_back(std::move(v));
    }
    return static_cast<int>(poligoni.size());
}

// ---------------------------------------------------------------------------
// Foundation nodes.

int TModelloFondazione::NumeroVincolo(int piano, int nodo) const
{
    return m_.GestioneNodi.getNodo(piano, nodo).NumVincolo;
}

bool TModelloFondazione::HaVincoli(int piano, int nodo) const
{
    return m_.GestioneNodi.getNodo(piano, nodo).Vincoli != 0;
}

std::vector<char16_t> TModelloFondazione::FormeAsteConvergenti(int piano, int nodo) const
{
    std::vector<char16_t> r;
    for (const auto& pn : m_.getAsteNodo(piano, nodo)) {
        const auto a = m_.GestioneAste.getAsta1(pn.Piano, pn.Num);
        if (const char16_t l = LetteraTipologia(m_, a.Sezione))
            r.push_back(l);
    }
    return r;
}

bool TModelloFondazione::PiastraDiFondazioneConvergente(int piano, int nodo) const
{
    const auto n = m_.GestioneNodi.getNodo(piano, nodo);
    const auto& platee = m_.SolaiPlatee;
    for (int k = 1; k <= platee.numElementi(piano); ++k) {
        const auto& s = platee.Elem(piano, k);
        if (s.PlateaFondazione == 0 || s.NumVertici < 3)
            continue;
        vantor::TPointArrayS p{};
        bool vertice = false;
        for (int i = 1; i <= s.NumVertici; ++i) {
            vertice = vertice || s.Vertici[i] == nodo;
            const auto f = m_.FiliFissi.getFilo(s.Vertici[i]);
            p[i - 1] = {f.X, f.Y};
        }
        if (vertice || vantor::Poligoni::In_Poligono(s.NumVertici, p, n.X, n.Y, 0.5, 1e-3, true))
            return true;
    }
    return false;
}

void RisolviAstaArmature(const nubrel::TInputMovra& m, int piano, int num, int& pianoRis, int& numRis)
{
    RisolviAstaArmature(TModelloArmature(m), piano, num, pianoRis, numRis);
}

bool FerriContano(const nubrel::TInputMovra& m, int piano, int num)
{
    return FerriContano(TModelloArmature(m), piano, num);
}

bool LeggiArmatureAsta(const nubrel::TInputMovra& m, int piano, int num, int sezione, TFerriAsta& f)
{
    return LeggiArmatureAsta(TModelloArmature(m), piano, num, sezione, f);
}

bool EsistonoArmatureAsta(const nubrel::TInputMovra& m, int piano, int num)
{
    return EsistonoArmatureAsta(TModelloArmature(m), piano, num);
}

int LeggiPoligoniStaffeAsta(const nubrel::TInputMovra& m, int piano, int num, vantor::TMatPointS& poligoni,
                            int sezione)
{
    return LeggiPoligoniStaffeAsta(TModelloArmature(m), piano, num, poligoni, sezione);
}

bool NodoDiFondazione(int piano, int nodo, const nubrel::TInputMovra& m)
{
    return NodoDiFondazione(piano, nodo, TModelloFondazione(m));
}

// ---------------------------------------------------------------------------
// Outcomes with the model.

bool TCampata_Mat_CA::EsitoVerifiche(const nubrel::TInputMovra& modello, bool consideraAncheIlTaglio) const
{
    return EsitoVerifiche(SottoValutazione(modello), consideraAncheIlTaglio);
}

bool TCampata::EsitoVerifiche(const nubrel::TInputMovra& modello, bool consideraAncheIlTaglio) const
{
    // The outcome rule reads the assessment flag alone: the rest of the
    // summary (a walk of every node and member) is left unmade, as this is
    // asked once per span.
    TDatiModelloVerifiche d;
    d.ValutazionePGA = SottoValutazione(modello);
    return EsitoVerifiche(d, consideraAncheIlTaglio);
}

// ---------------------------------------------------------------------------
// Preferences.

void ImpostaPreferenzeVerificheDefault(const nubrel::TInputMovra& modello, bool mantieniOpzioni,
                                       TPreferenzeVerifiche& p)
{
    ImpostaPreferenzeVerificheDefault(DatiModelloVerifiche(modello), mantieniOpzioni, p);
}

void ImpostaPreferenzeVerificheDefault(const nubrel::TInputMovra& modello, bool mantieniOpzioni)
{
    ImpostaPreferenzeVerificheDefault(modello, mantieniOpzioni, PreferenzeVerifiche());
}

void CopiaOpzioniCalcoloInPreferenze(const nubrel::TInputMovra& modello, const TOpzioniCalcoloPGA& o,
                                     TPreferenzeVerifiche& p)
{
    CopiaOpzioniCalcoloInPreferenze(DatiModelloVerifiche(modello), o, p);
}

void CopiaOpzioniCalcoloInPreferenze(const nubrel::TInputMovra& modello, const TOpzioniCalcoloPGA& o)
{
    CopiaOpzioniCalcoloInPreferenze(modello, o, PreferenzeVerifiche());
}

void CercaPianoIsolatori(const nubrel::TInputMovra& modello)
{
    CercaPianoIsolatori(DatiModelloVerifiche(modello), PianiConIsolatori(modello));
}

bool VerificaTorsionePilastroRichiesta(const nubrel::TInputMovra& modello, int piano, int num)
{
    return VerificaTorsionePilastroRichiesta(modello.GestioneAste.getAsta1(piano, num).VerificaTorsione != 0,
                                             SottoValutazione(modello));
}

bool VerificaTorsioneTraveRichiesta(const nubrel::TInputMovra& modello, int piano, int num)
{
    return VerificaTorsioneTraveRichiesta(modello.GestioneAste.getAsta1(piano, num).VerificaTorsione != 0,
                                          SottoValutazione(modello));
}

bool VerificaSLOSpostamentiAttiva(const nubrel::TInputMovra& modello)
{
    return VerificaSLOSpostamentiAttiva(DatiModelloVerifiche(modello));
}

std::vector<uint8_t> GetDurAzElemLegnoUtente(const nubrel::TInputMovra& modello)
{
    return GetDurAzElemLegnoUtente(DatiModelloVerifiche(modello));
}

void LeggiPreferenzeVerifiche(const nubrel::TInputMovra& modello, const std::filesystem::path& nome,
                              bool conSuffisso, TPreferenzeVerifiche& p)
{
    LeggiPreferenzeVerifiche(DatiModelloVerifiche(modello), nome, conSuffisso, p);
}

void LeggiPreferenzeVerifiche(const nubrel::TInputMovra& modello, const std::filesystem::path& nome,
                              bool conSuffisso)
{
    LeggiPreferenzeVerifiche(modello, nome, conSuffisso, PreferenzeVerifiche());
}

void ScriviPreferenzeVerifiche(const nubrel::TInputMovra& modello, int32_t versioneTarget, bool conSuffisso,
                               const std::filesystem::path& nome, TPreferenzeVerifiche& p)
{
    ScriviPreferenzeVerifiche(DatiModelloVerifiche(modello), versioneTarget, conSuffisso, nome, p);
}

void ScriviPreferenzeVerifiche(const nubrel::TInputMovra& modello, int32_t versioneTarget, bool conSuffisso,
                               const std::filesystem::path& nome)
{
    ScriviPreferenzeVerifiche(modello, versioneTarget, conSuffisso, nome, PreferenzeVerifiche());
}

} // namespace checkdata
