// Content of the regularity window.
#include "checks/global/UCheck_Struttura_Finestra.h"

#include <algorithm>
#include <cmath>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

// Indexes 0 to 3 hold the conditions for regularity in plan, 4 to 7 those for regularity in
// height. ContenutoFinestraRegolarita joins text, letter and outcome by index alone, so moving an
// entry here would set its wording beside the outcome of another condition.
const char* const DefinizioniRegolarita2008[8] = {
    "la configurazione in pianta è compatta e approssimativamente simmetrica rispetto a due direzioni ortogonali, in relazione alla distribuzione di masse e rigidezze",
    "il rapporto tra i lati di un rettangolo in cui la costruzione risulta inscritta è inferiore a 4",
    "nessuna dimensione di eventuali rientri o sporgenze supera il 25 % della dimensione totale della costruzione nella corrispondente direzione",
    "gli orizzontamenti possono essere considerati infinitamente rigidi nel loro piano rispetto agli elementi verticali e sufficientemente resistenti",
    "tutti i sistemi resistenti verticali (quali telai e pareti) si estendono per tutta l’altezza della costruzione",
    "massa e rigidezza rimangono costanti o variano gradualmente, senza bruschi cambiamenti, dalla base alla sommità della costruzione (le variazioni di massa da un orizzontamento all’altro non superano il 25 %, la rigidezza non si riduce da un orizzontamento a quello sovrastante più del 30% e non aumenta più del 10%); ai fini della rigidezza si possono considerare regolari in altezza strutture dotate di pareti o nuclei in c.a. o pareti e nuclei in muratura di sezione costante sull’altezza o di telai controventati in acciaio, ai quali sia affidato almeno il 50% dell’azione sismica alla base",
    "nelle strutture intelaiate progettate in CD “B” il rapporto tra resistenza effettiva e resistenza richiesta dal calcolo non è significativamente diverso per orizzontamenti diversi (il rapporto fra la resistenza effettiva e quella richiesta, calcolata ad un generico orizzontamento, non deve differire più del 20% dall’analogo rapporto determinato per un altro orizzontamento); può fare eccezione l’ultimo orizzontamento di strutture intelaiate di almeno tre orizzontamenti",
    "eventuali restringimenti della sezione orizzontale della costruzione avvengono in modo graduale da un orizzontamento al successivo, rispettando i seguenti limiti: ad ogni orizzontamento il rientro non supera il 30% della dimensione corrispondente al primo orizzontamento, né il 20% della dimensione corrispondente all’ orizzontamento immediatamente sottostante. Fa eccezione l’ultimo orizzontamento di costruzioni di almeno quattro piani per il quale non sono previste limitazioni di restringimento",
};

// Uses the same index order as the 2008 table, because both are read with the same outcomes. The
// letters do not follow the index in the same way, though: index 3, the stiffness of the floors in
// their own plane, is d) in 2008 and c) here.
const char* const DefinizioniRegolarita2018[8] = {
    "la distribuzione di masse e rigidezze è approssimativamente simmetrica rispetto a due direzioni ortogonali e la forma in pianta è compatta, ossia il contorno di ogni orizzontamento è convesso; il requisito può ritenersi soddisfatto, anche in presenza di rientranze in pianta, quando esse non influenzano significativamente la rigidezza nel piano dell’orizzontamento e, per ogni rientranza, l’area compresa tra il perimetro dell’orizzontamento e la linea convessa circoscritta all’orizzontamento non supera il 5% dell’area dell’orizzontamento",
    "il rapporto tra i lati del rettangolo circoscritto alla pianta di ogni orizzontamento è inferiore a 4",
    "",
    "ciascun orizzontamento ha una rigidezza nel proprio piano tanto maggiore della corrispondente rigidezza degli elementi strutturali verticali da potersi assumere che la sua deformazione in pianta influenzi in modo trascurabile la distribuzione delle azioni sismiche tra questi ultimi e ha resistenza sufficiente a garantire l’efficacia di tale distribuzione.",
    "tutti i sistemi resistenti alle azioni orizzontali si estendono per tutta l’altezza della costruzione o, se sono presenti parti aventi differenti altezze, fino alla sommità della rispettiva parte dell’edificio",
    "massa e rigidezza rimangono costanti o variano gradualmente, senza bruschi cambiamenti, dalla base alla sommità della costruzione (le variazioni di massa da un orizzontamento all’altro non superano il 25%, la rigidezza non si riduce da un orizzontamento a quello sovrastante più del 30% e non aumenta più del 10%); ai fini della rigidezza si possono considerare regolari in altezza strutture dotate di pareti o nuclei in c.a. o di pareti e nuclei in muratura di sezione costante sull’altezza o di telai controventati in acciaio, ai quali sia affidato almeno il 50% dell’azione sismica alla base",
    "il rapporto tra la capacità e la domanda allo SLV non è significativamente diverso, in termini di resistenza, per orizzontamenti successivi (tale rapporto, calcolato per un generico orizzontamento, non deve differire più del 30% dall’analogo rapporto calcolato per l’orizzontamento adiacente); può fare eccezione l’ultimo orizzontamento di strutture intelaiate di almeno tre orizzontamenti",
    "eventuali restringimenti della sezione orizzontale della costruzione avvengano con continuità da un orizzontamento al successivo; oppure avvengano in modo che il rientro di un orizzontamento non superi il 10% della dimensione corrispondente all’orizzontamento immediatamente sottostante, né il 30% della dimensione corrispondente al primo orizzontamento. Fa eccezione l’ultimo orizzontamento di costruzioni di almeno quattro orizzontamenti, per il quale non sono previste limitazioni di restringimento",
};

// Wraps a single number in the braced list that vantor::Format takes. Float arguments widen to
// double on the way in.
std::string CsF(const char* f, double v) { return vantor::Format(f, {v}); }

} // namespace

// Turns the options, the input model and the finished results into the texts, flags and rows the
// window shows. No regularity outcome is worked out here: outcomes are read from r, compared with
// what m declares and put into words. Everything ends up in the returned object, and the inputs
// stay untouched. The order of the blocks matters, since rows are appended to Risultati as they
// are reached. Avvisi goes up once for each kind of problem, however many storeys or walls it
// concerns.
TContenutoRegolarita ContenutoFinestraRegolarita(const TOpzioniFinestraRegolarita& o, const nubrel::TInputMovra& m,
                                                 const TdatiStruCA& r)
{
    // The warning flags and the Avvisi counter are written only when a condition is met, so they
    // rely on the type starting them at false and zero.
    TContenutoRegolarita c;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa norma = d.Codici.Normativa;
    // Texts and letters are chosen by testing for DM2018, while the r/Ls lines further down test
    // for DM2008. Adding another code means deciding its side in both places.
    c.Normativa2018 = norma == vantor::TNormativa::DM2018;
    static const char* const lettere2008[8] = {"a)", "b)", "c)", "d)", "e)", "f)", "g)", "h)"};
    static const char* const lettere2018[8] = {"a)", "b)", "", "c)", "d)", "e)", "f)", "g)"};
    for (int i = 0; i < 8; ++i) {
        c.Definizioni[static_cast<std::size_t>(i)] =
            c.Normativa2018 ? DefinizioniRegolarita2018[i] : DefinizioniRegolarita2008[i];
        c.Etichette[static_cast<std::size_t>(i)] = c.Normativa2018 ? lettere2018[i] : lettere2008[i];
        // The eight window entries are split over two results of four each, hence the shift by 4.
        // With i = 5 the outcome is RegAlt.Esito[1], shown beside the mass and stiffness
        // condition, lettered f) in 2008 and e) in 2018.
        c.Esiti[static_cast<std::size_t>(i)] = i < 4 ? r.RegPia.Esito[static_cast<std::size_t>(i)]
                                                     : r.RegAlt.Esito[static_cast<std::size_t>(i - 4)];
    }
    // The sentence follows the overall outcome EsitoGen as stored; it is not derived again from
    // the four single outcomes copied above.
    c.FrasePianta = std::string("La costruzione") + (r.RegPia.EsitoGen ? " " : " non ") + "è regolare in pianta.";
    c.FraseAltezza = std::string("La costruzione") + (r.RegAlt.EsitoGen ? " " : " non ") + "è regolare in altezza.";

    // Declarations for the behaviour factor. The model records the height
    // regularity through KR (1 regular, below 1 not) and no declaration of
    // regularity in plan: that check has nothing to compare.
    c.ControlloPianta = "Dati di input corretti.";
    // Regularity in height counts as declared only when both directions say so: KR of 1 in X and
    // 0.8 in Y gives false.
    const bool dichiaratoRegolareAltezza = d.Sito.DatiQX.KR >= 1.0f && d.Sito.DatiQY.KR >= 1.0f;
    // The test is for disagreement, so it warns both ways: when the building is declared regular
    // but found irregular, and when it is found regular but declared irregular.
    if (r.RegAlt.EsitoGen != dichiaratoRegolareAltezza) {
        c.ControlloAltezza = "Verificare i dati di regolarità in altezza per il calcolo dei fattori di struttura.";
        c.AvvisoAltezza = true;
        ++c.Avvisi;
    } else {
        c.ControlloAltezza = "Dati di input corretti.";
    }

    if (o.EffettuaTipologia) {
        c.MostraTipologia = true;
        c.TipologiaAbilitata = true;
        const auto& t = r.StruCA;
        // The description must be assigned first, because the warning and the minimum ratio are
        // appended to this same text as further lines.
        c.TestoTipologia = TestoTipoStruttura(t.Tipo, t.Def);
        // Declared type of direction X: 0 frame, coupled walls or mixed;
        // 1 uncoupled walls; 2 torsionally deformable; 3 inverted pendulum.
        const int dich = d.Sito.DatiQX.Tipologia;
        bool diverso = false;
        // The computed type and the declared one use different numbering, so they cannot be
        // compared directly. Computed 0 matches declared 3, 1 matches 2, 2 matches 1, and both 3
        // and 4 match 0. For example, computed 2 with declared 1 agrees, while computed 2 with
        // declared 0 warns. A computed type outside 0 to 4 raises no warning.
        switch (t.Tipo) {
        case 0: diverso = dich != 3; break;
        case 1: diverso = dich != 2; break;
        case 2: diverso = dich != 1; break;
        case 3: case 4: diverso = dich != 0; break;
        default: break;
        }
        if (diverso) {
            c.TestoTipologia += "\nVerificare i dati di input del fattore di strutture.";
            c.AvvisoTipologia = true;
            ++c.Avvisi;
        }
        // Smallest ratio from storey 1 on.
        int pos = -1;
        // This zero is never compared with a ratio: while pos is negative the first storey is
        // taken whatever its value. Without that test no positive ratio could fall below the
        // starting zero.
        float min = 0;
        // The strict comparison keeps the lowest storey on a tie. With ratios 1.20, 0.85 and 0.85
        // for storeys 1 to 3, the result is min 0.85 and pos 2.
        for (std::size_t i = 1; i < t.Rapp.size(); ++i)
            if (pos < 0 || t.Rapp[i] < min) {
                min = t.Rapp[i];
                pos = static_cast<int>(i);
            }
        // With no entry beyond index 0, pos stays at -1 and no minimum is printed.
        if (pos > 0) {
            // The value is printed as stored under either label; nothing is squared here. The
            // storey number is added only in the second form.
            if (norma == vantor::TNormativa::DM2008)
                c.TestoTipologia += "\nr/Ls min = " + vantor::FormatFloat("0.00", min);
            else
                c.TestoTipologia += "\nr²/Ls² min = " + vantor::FormatFloat("0.00", min) + " - Impalcato " +
                                    std::to_string(pos);
        }
    }

    // One direction with a factor above 1.5 is enough, provided the hierarchy rules are being
    // ignored. D also opens the detailed results further down, even when neither of the other two
    // checks was asked for.
    const bool D = o.IgnoraGerarchia && (vantor::Matematica::confrS(d.Sito.qX, 1.5, 2) > 0 ||
                                          vantor::Matematica::confrS(d.Sito.qY, 1.5, 2) > 0);
    if (D)
        ++c.Avvisi;
    const std::string S(121, '-');
    auto& R = c.Risultati;
    // Appends one row, so the order of calls is the order of the list. Section titles mostly set
    // both flags. In the calls below, col is 1 for a favourable outcome, 2 for a problem, 3 for
    // the note on amplified action and 0 for plain text.
    const auto riga = [&](std::string t, bool g = false, bool s = false, int col = 0) {
        R.push_back({std::move(t), g, s, col});
    };
    // Storeys whose stiffness could not be taken (no drift or no shear
    // under the seismic action): their variation of stiffness is not
    // judged, which the user must know before reading the outcome e).
    {
        // This block and the one on walls stand outside the option tests, so their rows appear
        // even when no detailed result was requested.
        const auto& h = r.RegAlt;
        std::vector<std::string> piani;
        // The two vectors may differ in length, so the loop runs to the longer one. The size test
        // placed before each index makes a storey beyond the end of the shorter vector count as
        // not flagged in that direction.
        for (std::size_t i = 1; i < std::max(h.SenzaRigX.size(), h.SenzaRigY.size()); ++i) {
            const bool x = i < h.SenzaRigX.size() && h.SenzaRigX[i], y = i < h.SenzaRigY.size() && h.SenzaRigY[i];
            if (x || y)
                piani.push_back("- Impalcato " + std::to_string(i) + ": rigidezza di piano non calcolabile " +
                                (x && y ? "in X e in Y" : x ? "in X" : "in Y") +
                                " (spostamento di interpiano o taglio sismico nullo), variazione di rigidezza non valutata.");
        }
        // The rows were collected first so that title and separator are written only when there is
        // a storey to name.
        if (!piani.empty()) {
            riga("Regolarità in altezza: rigidezze di piano", true, true);
            riga("");
            // The reference is not const so that the strings can really be moved; piani is not
            // read again afterwards.
            for (auto& p : piani)
                riga(std::move(p), true, false, 2);
            riga("");
            riga(S);
            riga("");
            ++c.Avvisi;
        }
    }
    // Walls the storey resistances left out: the results lack their rows.
    if (!r.RegAlt.PareteSenzaRighe.empty()) {
        // Each entry w is read in a fixed order: storey, wall, plate. The whole list adds one
        // warning, not one for each wall.
        riga("Regolarità in altezza: resistenze di piano", true, true);
        riga("");
        for (const auto& w : r.RegAlt.PareteSenzaRighe)
            riga("- Impalcato " + std::to_string(w[0]) + ": parete " + std::to_string(w[1]) + " (piastra " +
                     std::to_string(w[2]) +
                     ") esclusa dalla resistenza di piano, nodi di bordo non presenti nei risultati del calcolo: "
                     "ripetere il calcolo della struttura.",
                 true, false, 2);
        riga("");
        riga(S);
        riga("");
        ++c.Avvisi;
    }
    // The r/Ls table at the end belongs to this block too, so any one of the three conditions
    // brings it out, whether or not the typology was requested.
    if (o.CalcolaCoefTeta || o.ControllaImperfezioni || D) {
        // Only the wording is added here, as the warning for D was already counted when it was
        // computed.
        if (D) {
            riga("Struttura progettata senza regole di duttilità.", true);
            riga("Fattore di struttura non coerente con le strutture non dissipative!", true);
            riga("");
            riga(S);
            riga("");
        }
        if (o.ControllaImperfezioni) {
            const auto& im = r.DatiImp;
            riga("Risultati effetti delle imperfezioni", true, true);
            riga("");
            // A true outcome means the effects can be neglected, so only the other branch counts a
            // warning.
            if (im.Esito) {
                riga("Gli effetti delle imperfezioni sono trascurabili in base al punto 4.2.3.5.", true, false, 1);
            } else {
                riga("Gli effetti delle imperfezioni vanno considerati ai sensi del punto 4.2.3.5.", true, false, 2);
                ++c.Avvisi;
            }
            // RisImpX sets the number of storeys listed. Where RisImpY is shorter, its ratio is
            // shown as 0, so a printed zero in Y may stand for an absent value.
            for (std::size_t i = 1; i < im.RisImpX.size(); ++i) {
                riga("- Piano " + std::to_string(i));
                riga("Hedx/Qedx = " + CsF("%2.4f", im.RisImpX[i]));
                riga("Hedy/Qedy = " + CsF("%2.4f", i < im.RisImpY.size() ? im.RisImpY[i] : 0.0));
                riga("");
            }
            riga(S);
            riga("");
        }
        if (o.CalcolaCoefTeta) {
            const auto& t = r.DatiTeta;
            riga("Risultati non linearità geometriche", true, true);
            riga("");
            // Counted from Esito alone, separately from the message, which is chosen by Code.
            if (!t.Esito)
                ++c.Avvisi;
            // Takes the largest coefficient over all storeys and both directions, since a single
            // factor is quoted for the whole structure. Starting from 0 keeps the factor at 1 when
            // both vectors are empty.
            double teta = 0;
            for (double v : t.TetaX)
                teta = std::max(teta, v);
            for (double v : t.TetaY)
                teta = std::max(teta, v);
            // The class comes from the results and is not worked out again from teta, which serves
            // only the factor in case 1. There, a largest value of 0.15 gives 1 / (1 - 0.15),
            // printed as 1.176. Any code other than 0, 1 or 2 is reported as above 0.3.
            switch (t.Code) {
            case 0: riga("Le non linearità geometriche possono essere trascurate in base al punto 7.3.1", true, false, 1); break;
            case 1:
                riga("Le non linearità geometriche devono essere considerate incrementando gli effetti dell’azione sismica del fattore " +
                         CsF("%2.3f", 1.0 / (1.0 - teta)),
                     true, false, 2);
                break;
            case 2:
                riga("Le non linearità geometriche devono essere considerate attraverso un’analisi non lineare. Coefficiente compreso tra 0.2 e 0.3",
                     true, false, 2);
                break;
            default: riga("Coefficiente di non linearità geometrica superiore a 0.3. Rivedere la progettazione", true, false, 2); break;
            }
            // P and V come from the horizontal cut just above each storey's
            // foot, where the vertical load is greatest (the storey's own
            // weight in it): θ is on the safe side, and the engineer reads
            // where the figures below were taken.
            riga(std::string("P e V: risultanti della sezione orizzontale a ") + CsF("%g", QuotaTaglioPiano) +
                 " cm sopra la base di ciascun interpiano, dove il carico verticale è massimo (a favore di sicurezza).");
            riga("");
            // A loaded storey whose shear or height is nil has no θ: it
            // resists nothing laterally (or the levels coincide), and the
            // class above cannot speak for it, so it is named rather than
            // passed as negligible.
            bool senzaTeta = false;
            for (std::size_t i = 1; i < t.P.size(); ++i) {
                // A storey without vertical load is left out, because a nil shear or height there
                // hides no second-order effect worth naming.
                if (vantor::Matematica::confrS(t.P[i], 0, 2) == 0)
                    continue;
                // An entry beyond the end of the vector counts as nil, so a short vector leads to
                // a message rather than an out-of-range read.
                const auto nullo = [&](const TVetDouble& v) {
                    return i >= v.size() || vantor::Matematica::confrS(v[i], 0, 2) == 0;
                };
                std::string cosa;
                // The order decides the message. Nil height comes first and hides any remark on
                // shear, and the case of both directions must precede the single ones, or a storey
                // with no shear at all would be reported for X only.
                if (nullo(t.H))
                    cosa = "altezza di interpiano nulla";
                else if (nullo(t.Vx) && nullo(t.Vy))
                    cosa = "taglio sismico nullo in X e in Y";
                else if (nullo(t.Vx))
                    cosa = "taglio sismico nullo in X";
                else if (nullo(t.Vy))
                    cosa = "taglio sismico nullo in Y";
                if (cosa.empty())
                    continue;
                riga("- Impalcato " + std::to_string(i) + ": " + cosa + ", coefficiente θ non calcolabile.", true,
                     false, 2);
                senzaTeta = true;
            }
            // One warning covers all the storeys named above, and the blank row sets them apart
            // from the figures that follow.
            if (senzaTeta) {
                riga("");
                ++c.Avvisi;
            }
            for (std::size_t i = 1; i < t.P.size(); ++i) {
                const double tx = i < t.TetaX.size() ? t.TetaX[i] : 0, ty = i < t.TetaY.size() ? t.TetaY[i] : 0;
                // Figures are listed when at least one direction has a coefficient that does not
                // compare as zero. A storey can therefore appear in both lists: named above for
                // nil shear in X, and detailed here because of its value in Y.
                if (vantor::Matematica::confrS(tx, 0, 4) == 0 && vantor::Matematica::confrS(ty, 0, 4) == 0)
                    continue;
                riga("- Impalcato " + std::to_string(i));
                riga("P = " + CsF("%f", t.P[i]));
                riga("dx = " + CsF("%2.3f", t.dx[i]));
                riga("dy = " + CsF("%2.3f", t.dy[i]));
                riga("Vx = " + CsF("%f", t.Vx[i]));
                riga("Vy = " + CsF("%f", t.Vy[i]));
                riga("H = " + CsF("%f", t.H[i]));
                riga("Tetax = " + CsF("%2.3f", tx));
                riga("TetaY = " + CsF("%2.3f", ty));
                riga("");
            }
            // When the seismic action already includes the amplification, this note keeps the
            // reader from applying the factor a second time. It is information only and leaves
            // Avvisi unchanged.
            if (d.Sito.AzioneAmplificataTheta != 0) {
                riga("N.B.: Le non linearità geometriche sono state già considerate mediante l'applicazione del coefficiente amplificativo. I valori qui indicati non sono indicativi per un ulteriore amplificazione.",
                     false, false, 3);
                riga("");
            }
            riga(S);
            riga("");
        }
        if (norma == vantor::TNormativa::DM2008)
            riga("Risultati rapporto r/Ls", true, true);
        else
            riga("Risultati rapporto r²/Ls²", true);
        riga("");
        // Lists every storey from index 1, the same range searched for the minimum above, so the
        // smallest figure here is the one quoted in the typology text when that was requested.
        for (std::size_t i = 1; i < r.StruCA.Rapp.size(); ++i)
            riga("Impalcato " + std::to_string(i) + " = " + vantor::FormatFloat("0.00", r.StruCA.Rapp[i]));
        riga("");
        riga(S);
    }
    return c;
}

} // namespace checks
