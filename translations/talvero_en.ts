<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>Dialogs</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HoverDescriptions</name>
    <message>
        <source>Charger un fichier S19</source>
        <translation>Load an S19 file</translation>
    </message>
    <message>
        <source> - Pour charger un fichier S19.</source>
        <translation> - To load an S19 file.</translation>
    </message>
    <message>
        <source> - Teste la validitée du fichier.</source>
        <translation> - Checks that the file is valid.</translation>
    </message>
    <message>
        <source>Programmer le mcu</source>
        <translation>Program the mcu</translation>
    </message>
    <message>
        <source>Programmer le mcu...</source>
        <translation>Program the mcu...</translation>
    </message>
    <message>
        <source> - Pour programmer le mcu.</source>
        <translation> - To program the mcu.</translation>
    </message>
    <message>
        <source>Configurer le logiciel...</source>
        <translation>Set up the program...</translation>
    </message>
    <message>
        <source> - Pour Configurer le logiciel.</source>
        <translation> - To set up the program.</translation>
    </message>
    <message>
        <source> - Le port Com, Divers, Talker externe.</source>
        <translation> - The Com port, Options, External talker.</translation>
    </message>
    <message>
        <source>A propos de ce logiciel...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source> - Pour voir les informations de ce le logiciel.</source>
        <translation> - To see the information about this program.</translation>
    </message>
    <message>
        <source> - Copyright, license d&apos;utilisation.</source>
        <translation> - Copyright, licence terms.</translation>
    </message>
    <message>
        <source>Aide visuelle...</source>
        <translation>Visual help...</translation>
    </message>
    <message>
        <source> - Pour voir la déscription des différents composants.</source>
        <translation> - To see the description of each control.</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source> - Pour quitter.</source>
        <translation> - To quit.</translation>
    </message>
    <message>
        <source>Répertoire...</source>
        <translation>Directory...</translation>
    </message>
    <message>
        <source> - Répertoire du fichier chargé.</source>
        <translation> - Directory of the loaded file.</translation>
    </message>
    <message>
        <source>Nom du fichier...</source>
        <translation>File name...</translation>
    </message>
    <message>
        <source> - Nom du fichier chargé.</source>
        <translation> - Name of the loaded file.</translation>
    </message>
    <message>
        <source>Taille du fichier...</source>
        <translation>File size...</translation>
    </message>
    <message>
        <source> - Affiche la taille du fichier chargé, l&apos;adresse de départ et fin dans l&apos;Eeprom.</source>
        <translation> - Shows the size of the loaded file, its start and end address in the Eeprom.</translation>
    </message>
    <message>
        <source>Progression...</source>
        <translation>Progress...</translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, la RAM du MCU.</source>
        <translation> - Shows the progress of the loaded file, the RAM of the MCU.</translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, l&apos;EEPROM du MCU.</source>
        <translation> - Shows the progress of the loaded file, the EEPROM of the MCU.</translation>
    </message>
    <message>
        <source>Type MCU...</source>
        <translation>MCU type...</translation>
    </message>
    <message>
        <source> - Affiche le type de mcu que le programme utilise.</source>
        <translation> - Shows the type of mcu the program uses.</translation>
    </message>
    <message>
        <source> - Seul le mode automatique marche, mais si vous utilisez un autre MCU, cela ne changera en rien, il se programmera.</source>
        <translation> - Only the automatic mode works, but if you use another MCU, it makes no difference: it will be programmed.</translation>
    </message>
    <message>
        <source> - Supporte les 68HC11Ax,Ex,F1 et 68HC811E2</source>
        <translation> - Supports the 68HC11Ax,Ex,F1 and 68HC811E2</translation>
    </message>
    <message>
        <source>Spécification mémoire...</source>
        <translation>Memory sizes...</translation>
    </message>
    <message>
        <source> - Affiche les spécification memoire du mcu.</source>
        <translation> - Shows the memory sizes of the mcu.</translation>
    </message>
    <message>
        <source> - Taille Eeprom (interne) et taille de la Ram.</source>
        <translation> - Eeprom size (internal) and Ram size.</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&amp;Abandon</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Retenter</source>
        <translation>&amp;Retry</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Programmation des 68HC11 : fichiers S19, port série ou 68HC11 simulé.</source>
        <translation>68HC11 programming: S19 files, serial port or simulated 68HC11.</translation>
    </message>
    <message>
        <source>Aucune commande donnée.</source>
        <translation>No command given.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Pas de question en ligne de commande : abandon.</source>
        <translation>No questions on the command line: giving up.</translation>
    </message>
    <message>
        <source>%1 : pas de dialogue en ligne de commande, donnez le fichier en argument.</source>
        <translation>%1: no dialog on the command line, give the file as an argument.</translation>
    </message>
    <message>
        <source>--eeprom-image, --dump, --stuck-cell et --weak-cell ne servent qu&apos;avec le 68HC11 simulé (--port sim), pas avec un port réel.</source>
        <translation>--eeprom-image, --dump, --stuck-cell and --weak-cell work with the simulated 68HC11 only (--port sim), not with a real port.</translation>
    </message>
    <message>
        <source>Port incorrect : « %1 » (un numéro de 1 à 4, un chemin de périphérique, ou sim).</source>
        <translation>Bad port: &apos;%1&apos; (a number from 1 to 4, a device path, or sim).</translation>
    </message>
    <message>
        <source>Port : COM%1 (%2), %3.</source>
        <translation>Port: COM%1 (%2), %3.</translation>
    </message>
    <message>
        <source>Cette version ne gère que le 68HC11 simulé : --port sim</source>
        <translation>This build handles the simulated 68HC11 only: --port sim</translation>
    </message>
    <message>
        <source>l&apos;option --port</source>
        <translation>the --port option</translation>
    </message>
    <message>
        <source>par défaut, aucun port dans les réglages</source>
        <translation>by default, no port in the settings</translation>
    </message>
    <message>
        <source>les réglages</source>
        <translation>the settings</translation>
    </message>
    <message>
        <source>Cible : %1 — simulation, aucune carte réelle n&apos;a été programmée.</source>
        <translation>Target: %1 — simulation, no real board was programmed.</translation>
    </message>
    <message>
        <source>Cible : %1</source>
        <translation>Target: %1</translation>
    </message>
    <message>
        <source>Résultat : interrompue (Ctrl-C ou SIGTERM) ; rien n&apos;avait été envoyé. Le port est fermé.</source>
        <translation>Result: interrupted (Ctrl-C or SIGTERM); nothing had been sent. The port is closed.</translation>
    </message>
    <message>
        <source>Résultat : interrompue (Ctrl-C ou SIGTERM) ; déjà fait : %1. Le port est fermé.</source>
        <translation>Result: interrupted (Ctrl-C or SIGTERM); done so far: %1. The port is closed.</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu (voir ci-dessus).</source>
        <translation>the file could not be read (see above).</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Fichier non programmable : %1</source>
        <translation>File cannot be programmed: %1</translation>
    </message>
    <message>
        <source>%1 — %2 octet(s), %3</source>
        <translation>%1 — %2 byte(s), %3</translation>
    </message>
    <message>
        <source>Le port n&apos;a pas pu être ouvert : rien n&apos;a été envoyé.</source>
        <translation>The port could not be opened: nothing was sent.</translation>
    </message>
    <message>
        <source>Ligne : ouverture à %1 bauds impossible : %2</source>
        <translation>Line: cannot open at %1 baud: %2</translation>
    </message>
    <message>
        <source>Ligne : passage à %1 bauds.</source>
        <translation>Line: switching to %1 baud.</translation>
    </message>
    <message>
        <source>Ligne : ouverte à %1 bauds.</source>
        <translation>Line: open at %1 baud.</translation>
    </message>
    <message>
        <source>Ligne : écriture refusée après %1 octets envoyés à %2 bauds.</source>
        <translation>Line: write refused after %1 bytes sent at %2 baud.</translation>
    </message>
    <message>
        <source>Ligne : premier écho %1 après le premier octet envoyé.</source>
        <translation>Line: first echo %1 after the first byte sent.</translation>
    </message>
    <message>
        <source>Ligne : pause de %1 ms.</source>
        <translation>Line: pause of %1 ms.</translation>
    </message>
    <message>
        <source>Ligne : %1 octet(s) reçu(s) avant l&apos;échange, ignoré(s).</source>
        <translation>Line: %1 byte(s) received before the exchange, ignored.</translation>
    </message>
    <message>
        <source>Ligne : fermée.</source>
        <translation>Line: closed.</translation>
    </message>
    <message>
        <source>Ligne : à %1 bauds, %2 octets envoyés et %3 reçus en %4</source>
        <translation>Line: at %1 baud, %2 bytes sent and %3 received in %4</translation>
    </message>
    <message>
        <source> (%1 octets/s, la ligne en permet %2)</source>
        <translation> (%1 bytes/s, the line allows %2)</translation>
    </message>
    <message>
        <source> ; plus long silence de l&apos;écho : %1</source>
        <translation>; longest echo silence: %1</translation>
    </message>
    <message>
        <source>ATTENTION : le talker du chemin par flux efface toute l&apos;EEPROM interne avant d&apos;écrire, CONFIG compris (remis à son état effacé) : les octets hors du fichier sont perdus.</source>
        <translation>WARNING: the stream path&apos;s talker erases the whole internal EEPROM before writing, CONFIG included (back to its erased state): bytes outside the file are lost.</translation>
    </message>
    <message>
        <source>Aucun port série trouvé.</source>
        <translation>No serial port found.</translation>
    </message>
    <message>
        <source>68HC11 simulé (intégré)</source>
        <translation>simulated 68HC11 (built in)</translation>
    </message>
    <message>
        <source>Fichier de réglages introuvable : %1</source>
        <translation>Settings file not found: %1</translation>
    </message>
    <message>
        <source>Talker : aucun, le fichier est chargé directement en RAM.</source>
        <translation>Talker: none, the file is loaded straight into RAM.</translation>
    </message>
    <message>
        <source>Talker : externe, %1 (option --talker).</source>
        <translation>Talker: external, %1 (option --talker).</translation>
    </message>
    <message>
        <source>Talker : externe, %1 (réglages %2, [TALKER] ACTIVE=1 ; --builtin-talker pour le talker intégré).</source>
        <translation>Talker: external, %1 (settings %2, [TALKER] ACTIVE=1; --builtin-talker for the built-in talker).</translation>
    </message>
    <message>
        <source>Talker : intégré (TALKER TALVERO), imposé par --builtin-talker malgré le talker externe des réglages %1.</source>
        <translation>Talker: built-in (TALVERO TALKER), forced by --builtin-talker despite the external talker of the settings %1.</translation>
    </message>
    <message>
        <source>Talker : intégré (TALKER TALVERO).</source>
        <translation>Talker: built-in (TALVERO TALKER).</translation>
    </message>
    <message>
        <source>--accept-checksum-errors ne sert qu&apos;avec le chemin par flux (--stream) : le chemin vérifié refuse toute somme de contrôle fausse.</source>
        <translation>--accept-checksum-errors works with the stream path only (--stream): the verified path refuses any wrong checksum.</translation>
    </message>
    <message>
        <source>Chemin : vérifié (talker de vérification, relecture de la mémoire).</source>
        <translation>Path: verified (verifying talker, memory read back).</translation>
    </message>
    <message>
        <source>Chemin : flux sans relecture (ligne sans fil de réception).</source>
        <translation>Path: stream without read-back (line without a receive wire).</translation>
    </message>
    <message>
        <source>Chemin : flux (talker d&apos;origine, écho contrôlé), comme la fenêtre.</source>
        <translation>Path: stream (original talker, echo checked), as the window does.</translation>
    </message>
    <message>
        <source>Fichier pour la RAM : chemin par flux (écho contrôlé).</source>
        <translation>File for the RAM: stream path (echo checked).</translation>
    </message>
    <message>
        <source>Talker externe : chemin par flux (écho contrôlé).</source>
        <translation>External talker: stream path (echo checked).</translation>
    </message>
    <message>
        <source>Résultat : fichier envoyé sans rien relire : rien n&apos;a été vérifié.</source>
        <translation>Result: file sent without reading anything back: nothing was verified.</translation>
    </message>
    <message>
        <source>Résultat : ÉCHEC. %1</source>
        <translation>Result: FAILED. %1</translation>
    </message>
    <message>
        <source>Résultat : programmation vérifiée : la mémoire relue est égale au fichier (%1 octet(s) écrits).</source>
        <translation>Result: programming verified: the memory read back equals the file (%1 byte(s) written).</translation>
    </message>
    <message>
        <source>Résultat : fichier envoyé, écho conforme (la ligne a renvoyé chaque octet ; la mémoire n&apos;a pas été relue).</source>
        <translation>Result: file sent, echo correct (the line sent back every byte; the memory was not read back).</translation>
    </message>
    <message>
        <source>Réponse du programme : %1</source>
        <translation>Program&apos;s answer: %1</translation>
    </message>
    <message>
        <source>programme le MCU, comme « Programmer mcu » de la fenêtre</source>
        <translation>programs the MCU, as the window&apos;s &quot;Program mcu&quot; does</translation>
    </message>
    <message>
        <source>le fichier S19</source>
        <translation>the S19 file</translation>
    </message>
    <message>
        <source>un numéro de port 1 à 4, un chemin de périphérique, ou sim (le 68HC11 simulé) ; sans --port, le port des réglages. Répété ou en liste (P1,P2,...) : une carte par port, programmées ensemble ; sim:N pour N cartes simulées</source>
        <translation>a port number 1 to 4, a device path, or sim (the simulated 68HC11); without --port, the settings&apos; port. Repeated or as a list (P1,P2,...): one board per port, programmed together; sim:N for N simulated boards</translation>
    </message>
    <message>
        <source>talker externe (fichier S19)</source>
        <translation>external talker (S19 file)</translation>
    </message>
    <message>
        <source>le talker intégré, même si les réglages désignent un talker externe</source>
        <translation>the built-in talker, even if the settings name an external one</translation>
    </message>
    <message>
        <source>le fichier de réglages à lire (au lieu de KOVALINE.INI)</source>
        <translation>the settings file to read (instead of KOVALINE.INI)</translation>
    </message>
    <message>
        <source>envoie aussi les enregistrements dont seule la somme de contrôle est fausse</source>
        <translation>also sends the records whose checksum alone is wrong</translation>
    </message>
    <message>
        <source>chemin par flux de la fenêtre : enregistrements S1 au talker d&apos;origine, écho contrôlé ; pour l&apos;EEPROM interne, ce talker efface d&apos;abord toute l&apos;EEPROM et CONFIG</source>
        <translation>the window&apos;s stream path: S1 records to the original talker, echo checked; for the internal EEPROM, this talker first erases the whole EEPROM and CONFIG</translation>
    </message>
    <message>
        <source>ligne sans fil de réception : chemin par flux sans rien relire, donc sans vérification</source>
        <translation>line without a receive wire: stream path reading nothing back, so no verification</translation>
    </message>
    <message>
        <source>programme CONFIG (EEPROM interne) ; effet au prochain reset</source>
        <translation>programs CONFIG (internal EEPROM); takes effect at the next reset</translation>
    </message>
    <message>
        <source>un octet hexadécimal</source>
        <translation>a hexadecimal byte</translation>
    </message>
    <message>
        <source>accepte une valeur de CONFIG sans NOSEC : mode sécurisé au prochain reset, le bootstrap suivant efface l&apos;EEPROM et la RAM</source>
        <translation>accepts a CONFIG value without NOSEC: secure mode at the next reset, the next bootstrap erases the EEPROM and the RAM</translation>
    </message>
    <message>
        <source>les ports série présents, puis fin</source>
        <translation>the serial ports present, then stop</translation>
    </message>
    <message>
        <source>Aucun fichier S19 donné.</source>
        <translation>No S19 file given.</translation>
    </message>
    <message>
        <source>--config ne sert qu&apos;avec le chemin vérifié.</source>
        <translation>--config works with the verified path only.</translation>
    </message>
    <message>
        <source>--eeprom-image ne sert qu&apos;avec une seule carte, sans --serial ni --record.</source>
        <translation>--eeprom-image works with one board only, without --serial or --record.</translation>
    </message>
    <message>
        <source>les ports série présents</source>
        <translation>the serial ports present</translation>
    </message>
    <message>
        <source>un document JSON au lieu du texte</source>
        <translation>a JSON document instead of the text</translation>
    </message>
    <message>
        <source>La liste finit toujours par sim, le 68HC11 simulé intégré.

Codes de sortie : 0, 2 ligne de commande.

Exemples :
  talvero-cli ports
  talvero-cli ports --json</source>
        <translation>The list always ends with sim, the built-in simulated 68HC11.

Exit codes: 0, 2 command line.

Examples:
  talvero-cli ports
  talvero-cli ports --json</translation>
    </message>
    <message>
        <source> o  %1 écoulé, reste %2</source>
        <translation> B  %1 elapsed, %2 left</translation>
    </message>
    <message>
        <source>Sortie </source>
        <translation>Output</translation>
    </message>
    <message>
        <source>rien que la ligne « Résultat » et les erreurs : ni barre, ni états, ni journal</source>
        <translation>only the &quot;Result&quot; line and the errors: no bar, no states, no log</translation>
    </message>
    <message>
        <source>détail de la ligne : vitesses, pauses, délais de l&apos;écho</source>
        <translation>line details: speeds, pauses, echo delays</translation>
    </message>
    <message>
        <source>un document JSON sur la sortie standard ; le texte passe sur l&apos;erreur standard</source>
        <translation>a JSON document on standard output; the text goes to standard error</translation>
    </message>
    <message>
        <source>%1 %2 bauds</source>
        <translation>%1 %2 baud</translation>
    </message>
    <message>
        <source>%1, %2/%3 octet(s)</source>
        <translation>%1, %2/%3 byte(s)</translation>
    </message>
    <message>
        <source>interrompue</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>vérifiée</source>
        <translation>verified</translation>
    </message>
    <message>
        <source>écho conforme</source>
        <translation>echo correct</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>refusée</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>cible muette</source>
        <translation>silent target</translation>
    </message>
    <message>
        <source>vérification en échec</source>
        <translation>verification failed</translation>
    </message>
    <message>
        <source>non vérifiée</source>
        <translation>not verified</translation>
    </message>
    <message>
        <source>échec</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>vérifié</source>
        <translation>verified</translation>
    </message>
    <message>
        <source>flux (écho)</source>
        <translation>stream (echo)</translation>
    </message>
    <message>
        <source>flux (sans relecture)</source>
        <translation>stream (no read-back)</translation>
    </message>
    <message>
        <source>Port simulé incorrect : « %1 » (sim, sim:N jusqu&apos;à %2 cartes, sim:muette ou sim:echo).</source>
        <translation>Bad simulated port: &apos;%1&apos; (sim, sim:N up to %2 boards, sim:muette or sim:echo).</translation>
    </message>
    <message>
        <source>Port vide dans la liste des ports.</source>
        <translation>Empty port in the list of ports.</translation>
    </message>
    <message>
        <source>Port donné deux fois : « %1 » ; une carte par port.</source>
        <translation>Port given twice: &apos;%1&apos;; one board per port.</translation>
    </message>
    <message>
        <source>Le même périphérique est donné deux fois : « %1 » et « %2 » (%3) ; une carte par port.</source>
        <translation>The same device is given twice: &apos;%1&apos; and &apos;%2&apos; (%3); one board per port.</translation>
    </message>
    <message>
        <source>Port : COM%1, %2.</source>
        <translation>Port: COM%1, %2.</translation>
    </message>
    <message>
        <source>Cartes sim# : simulation, aucune carte réelle n&apos;a été programmée.</source>
        <translation>Boards sim#: simulation, no real board was programmed.</translation>
    </message>
    <message>
        <source>Mémoire de %1 :</source>
        <translation>Memory of %1:</translation>
    </message>
    <message>
        <source>Le relevé n&apos;a pas pu être écrit en entier : %1</source>
        <translation>The record could not be written in full: %1</translation>
    </message>
    <message>
        <source>écrit un numéro de série par carte à cette adresse (hexadécimal), dans les données du fichier</source>
        <translation>writes a serial number per board at this address (hexadecimal), in the file&apos;s data</translation>
    </message>
    <message>
        <source>une adresse hexadécimale de 0 à FFFF</source>
        <translation>a hexadecimal address from 0 to FFFF</translation>
    </message>
    <message>
        <source>octets du numéro de série (2 par défaut)</source>
        <translation>bytes of the serial number (2 by default)</translation>
    </message>
    <message>
        <source>1, 2, 3 ou 4</source>
        <translation>1, 2, 3 or 4</translation>
    </message>
    <message>
        <source>ordre des octets du numéro (big par défaut, celui du 68HC11)</source>
        <translation>byte order of the number (big by default, the 68HC11&apos;s)</translation>
    </message>
    <message>
        <source>big (poids fort d&apos;abord) ou little</source>
        <translation>big (most significant first) or little</translation>
    </message>
    <message>
        <source>premier numéro (1 par défaut ; le fichier d&apos;état peut le dépasser)</source>
        <translation>first number (1 by default; the state file may go past it)</translation>
    </message>
    <message>
        <source>un nombre décimal</source>
        <translation>a decimal number</translation>
    </message>
    <message>
        <source>fichier gardant le prochain numéro libre d&apos;une exécution à l&apos;autre</source>
        <translation>file keeping the next free number from one run to the next</translation>
    </message>
    <message>
        <source>un chemin de fichier</source>
        <translation>a file path</translation>
    </message>
    <message>
        <source>relevé : une ligne par carte ajoutée à ce fichier (.csv ou .jsonl)</source>
        <translation>record: one line per board appended to this file (.csv or .jsonl)</translation>
    </message>
    <message>
        <source>format du relevé, quelle que soit l&apos;extension</source>
        <translation>format of the record, whatever the extension</translation>
    </message>
    <message>
        <source>csv ou jsonl</source>
        <translation>csv or jsonl</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Octets</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>N° série</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>%1 carte(s) sur %2 en échec.</source>
        <translation>%1 board(s) of %2 failed.</translation>
    </message>
    <message>
        <source>Format du relevé inconnu pour « %1 » : extension .csv ou .jsonl, ou --record-format.</source>
        <translation>Unknown record format for &apos;%1&apos;: extension .csv or .jsonl, or --record-format.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le relevé : %1</source>
        <translation>Cannot open the record: %1</translation>
    </message>
    <message>
        <source>Impossible de verrouiller le fichier d&apos;état des numéros de série : %1</source>
        <translation>Cannot lock the serial number state file: %1</translation>
    </message>
    <message>
        <source>Fichier d&apos;état des numéros de série illisible : %1</source>
        <translation>Serial number state file unreadable: %1</translation>
    </message>
    <message>
        <source>Fichier d&apos;état des numéros de série incorrect (un nombre attendu) : %1</source>
        <translation>Bad serial number state file (a number expected): %1</translation>
    </message>
    <message>
        <source>Numéros de série épuisés : %1 numéro(s) à partir de %2 ne tiennent pas sur %3 octet(s).</source>
        <translation>Serial numbers used up: %1 number(s) from %2 do not fit in %3 byte(s).</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier d&apos;état des numéros de série : %1</source>
        <translation>Cannot write the serial number state file: %1</translation>
    </message>
    <message>
        <source>chargement direct en RAM</source>
        <translation>direct load into RAM</translation>
    </message>
    <message>
        <source>EEPROM interne, talker intégré</source>
        <translation>internal EEPROM, built-in talker</translation>
    </message>
    <message>
        <source>EEPROM externe, talker intégré</source>
        <translation>external EEPROM, built-in talker</translation>
    </message>
    <message>
        <source>EEPROM, talker externe</source>
        <translation>EEPROM, external talker</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>aucun, %1 octets de trop</source>
        <translation>none, %1 bytes too many</translation>
    </message>
    <message>
        <source>sans objet (chargement en RAM)</source>
        <translation>not applicable (RAM load)</translation>
    </message>
    <message>
        <source>inconnue</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Fichier      : %1
MCU          : %2
EEPROM       : %3
RAM          : %4
Taille       : %5
Adresses     : %6
Utilisés     : %7
Libres       : %8
Mode cible   : %9
</source>
        <translation>File:         %1
MCU:          %2
EEPROM:       %3
RAM:          %4
Size:         %5
Addresses:    %6
Used:         %7
Free:         %8
Target mode:  %9
</translation>
    </message>
    <message>
        <source>Programmable : %1
État         : %2
</source>
        <translation>Programmable: %1
Status:       %2
</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ce que la fenêtre montrerait après le chargement du fichier S19</source>
        <translation>what the window would show after loading the S19 file</translation>
    </message>
    <message>
        <source>Codes de sortie : 0 fichier programmable, 2 ligne de commande, 3 fichier illisible, non S19 ou
refusé par « program » (enregistrement tronqué, somme de contrôle fausse, trop grand).

Exemples :
  talvero-cli info prog.s19
  talvero-cli info --json prog.s19 | jq .programmable</source>
        <translation>Exit codes: 0 file can be programmed, 2 command line, 3 file unreadable, not S19 or
refused by &quot;program&quot; (truncated record, wrong checksum, too large).

Examples:
  talvero-cli info prog.s19
  talvero-cli info --json prog.s19 | jq .programmable</translation>
    </message>
    <message>
        <source>un numéro de port 1 à 4, un chemin de périphérique, ou sim</source>
        <translation>a port number 1 to 4, a device path, or sim</translation>
    </message>
    <message>
        <source>Chemin : vérification seule (talker de vérification, rien n&apos;est écrit).</source>
        <translation>Path: verification only (verifying talker, nothing is written).</translation>
    </message>
    <message>
        <source>Résultat : mémoire vérifiée : égale au fichier.</source>
        <translation>Result: memory verified: equal to the file.</translation>
    </message>
    <message>
        <source>compare la mémoire du MCU au fichier, sans rien écrire</source>
        <translation>compares the MCU&apos;s memory with the file, writing nothing</translation>
    </message>
    <message>
        <source>Rien n&apos;est écrit : le talker de vérification relit les adresses du fichier et les compare. Une différence est nommée par sa première adresse, avec le nombre d&apos;octets différents.

Avec --port sim et sans --variant, la carte simulée est le MCU dont l&apos;EEPROM reçoit le fichier (un A1 pour une EEPROM externe).

Codes de sortie : 0 mémoire égale au fichier, 2 ligne de commande, 3 fichier, 4 port, 5 cible muette, 6 différence, 8 adresse refusée.

Exemples :
  talvero-cli verify prog.s19 --port /dev/ttyUSB0
  talvero-cli verify prog.s19 --port sim --eeprom-image a1.bin --json</source>
        <translation>Nothing is written: the verifying talker reads the file&apos;s addresses back and compares them. A difference is named by its first address, with the number of differing bytes.

With --port sim and without --variant, the simulated board is the MCU whose EEPROM takes the file (an A1 for an external EEPROM).

Exit codes: 0 memory equal to the file, 2 command line, 3 file, 4 port, 5 silent target, 6 difference, 8 address refused.

Examples:
  talvero-cli verify prog.s19 --port /dev/ttyUSB0
  talvero-cli verify prog.s19 --port sim --eeprom-image a1.bin --json</translation>
    </message>
    <message>
        <source>lit la mémoire du MCU : fichier S19 ou hexadécimal</source>
        <translation>reads the MCU&apos;s memory: S19 file or hexadecimal</translation>
    </message>
    <message>
        <source>les octets à lire : adresse et longueur en hexadécimal (B600,200 : 512 octets dès $B600)</source>
        <translation>the bytes to read: address and length in hexadecimal (B600,200: 512 bytes from $B600)</translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF</source>
        <translation>ADDRESS,LENGTH in hexadecimal, not past $FFFF</translation>
    </message>
    <message>
        <source>toute l&apos;EEPROM interne de ce MCU</source>
        <translation>the whole internal EEPROM of this MCU</translation>
    </message>
    <message>
        <source>A1, E2 ou F1</source>
        <translation>A1, E2 or F1</translation>
    </message>
    <message>
        <source>fichier S19 à écrire (fins de ligne CR LF) ; sans lui, l&apos;hexadécimal sur la sortie</source>
        <translation>S19 file to write (CR LF line ends); without it, hexadecimal on the output</translation>
    </message>
    <message>
        <source>Le fichier donné à -o est vérifié avant de parler à la cible, et remplacé entier à la fin.

Codes de sortie : 0 mémoire lue, 2 ligne de commande, 3 fichier, 4 port, 5 cible muette, 8 adresse refusée.

Exemples :
  talvero-cli read --eeprom A1 -o sauvegarde.s19 --port /dev/ttyUSB0
  talvero-cli read --range 103F,1 --port sim
  talvero-cli read --range F800,800 --port 2 --json</source>
        <translation>The file given to -o is checked before talking to the target, and replaced whole at the end.

Exit codes: 0 memory read, 2 command line, 3 file, 4 port, 5 silent target, 8 address refused.

Examples:
  talvero-cli read --eeprom A1 -o backup.s19 --port /dev/ttyUSB0
  talvero-cli read --range 103F,1 --port sim
  talvero-cli read --range F800,800 --port 2 --json</translation>
    </message>
    <message>
        <source>Donnez --range ou --eeprom.</source>
        <translation>Give --range or --eeprom.</translation>
    </message>
    <message>
        <source>Cible </source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Carte simulée (--port sim) </source>
        <translation>Simulated board (--port sim)</translation>
    </message>
    <message>
        <source>Production : plusieurs cartes </source>
        <translation>Production: several boards</translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR</source>
        <translation>ADDRESS,LENGTH</translation>
    </message>
    <message>
        <source>VALEUR</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>Attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>réinitialise la carte en mode bootstrap avant le chargement : none (la carte l&apos;est déjà, par défaut), dtr ou rts (la ligne tient RESET), dtr-rts (DTR tient RESET, RTS tient MODA et MODB à 0), prompt (demande de réinitialiser la carte, puis attend qu&apos;elle soit prête) ; sans l&apos;option, [PROGRAMMATION] RESET des réglages</source>
        <translation>resets the board into bootstrap mode before the download: none (it already is, the default), dtr or rts (the line drives RESET), dtr-rts (DTR drives RESET, RTS holds MODA and MODB low), prompt (asks for the board to be reset, then waits until it is ready); without the option, the settings&apos; [PROGRAMMATION] RESET</translation>
    </message>
    <message>
        <source>ligne de polarité inversée : elle tient sa broche à 0 quand elle est désactivée, non quand elle est activée</source>
        <translation>line of inverted polarity: it pulls its pin low when released, not when asserted</translation>
    </message>
    <message>
        <source>--wiring et --running ne servent qu&apos;avec le 68HC11 simulé (--port sim), pas avec un port réel.</source>
        <translation>--wiring and --running only go with the simulated 68HC11 (--port sim), not with a real port.</translation>
    </message>
    <message>
        <source>Ligne : %1 activé.</source>
        <translation>Line: %1 asserted.</translation>
    </message>
    <message>
        <source>Ligne : %1 désactivé.</source>
        <translation>Line: %1 released.</translation>
    </message>
    <message>
        <source>chemin vérifié : la vitesse de la ligne une fois le talker lancé (retour à 9600 bauds, dit dans le journal, si la ligne ne la passe pas) ; sans elle, [PROGRAMMATION] VITESSE_TALKER</source>
        <translation>verified path: the line speed once the talker runs (back to 9600 baud, said in the log, if the line does not carry it); without it, [PROGRAMMATION] VITESSE_TALKER</translation>
    </message>
    <message>
        <source>Par défaut, le talker de vérification écrit ce qui diffère et relit toute la mémoire du fichier. Avec --stream (et pour un fichier RAM ou un talker externe), le chemin par flux contrôle l&apos;écho de la ligne, pas la mémoire ; pour l&apos;EEPROM interne, son talker efface toute l&apos;EEPROM et CONFIG avant d&apos;écrire : les octets hors du fichier sont perdus.

Les options de la carte simulée servent avec --port sim ; sans --variant, la carte simulée est le MCU dont l&apos;EEPROM reçoit le fichier (un A1 pour la RAM ou une EEPROM externe) ; --variant donne aussi le MCU d&apos;une carte à EEPROM externe.

Codes de sortie : 0 programmation vérifiée (par flux : écho conforme), 2 ligne de commande, 3 fichier, 4 port, 5 cible muette, 6 vérification en échec, 7 envoyé sans relecture, 8 adresse ou CONFIG refusés, 9 interrompue (Ctrl-C ou SIGTERM) ; avec plusieurs cartes, le pire.

Exemples :
  talvero-cli program prog.s19 --port /dev/ttyUSB0
  talvero-cli program prog.s19 --port sim --variant E2 --dump F800,16
  talvero-cli program prog.s19 --port 1,2 --serial B7F0 --record releve.csv
  talvero-cli program prog.s19 --port rfc2217://banc2:3001</source>
        <translation>By default, the verifying talker writes what differs and reads back all the file&apos;s memory. With --stream (and for a RAM file or an external talker), the stream path checks the line&apos;s echo, not the memory; for the internal EEPROM, its talker erases the whole EEPROM and CONFIG before writing: bytes outside the file are lost.

The simulated board&apos;s options go with --port sim; without --variant, the simulated board is the MCU whose EEPROM takes the file (an A1 for the RAM or an external EEPROM); --variant also gives the MCU of a board with an external EEPROM.

Exit codes: 0 programming verified (stream path: echo correct), 2 command line, 3 file, 4 port, 5 silent target, 6 verification failed, 7 sent without read-back, 8 address or CONFIG refused, 9 interrupted (Ctrl-C or SIGTERM); with several boards, the worst.

Examples:
  talvero-cli program prog.s19 --port /dev/ttyUSB0
  talvero-cli program prog.s19 --port sim --variant E2 --dump F800,16
  talvero-cli program prog.s19 --port 1,2 --serial B7F0 --record log.csv
  talvero-cli program prog.s19 --port rfc2217://bench2:3001</translation>
    </message>
</context>
<context>
    <name>cmdline</name>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation>Option %1 takes no value.</translation>
    </message>
    <message>
        <source>L&apos;option %1 attend une valeur.</source>
        <translation>Option %1 needs a value.</translation>
    </message>
    <message>
        <source>Valeur incorrecte pour %1 : %2</source>
        <translation>Bad value for %1: %2</translation>
    </message>
    <message>
        <source>Les options %1 et %2 ne vont pas ensemble.</source>
        <translation>Options %1 and %2 cannot be used together.</translation>
    </message>
    <message>
        <source>Argument obligatoire absent : %1.</source>
        <translation>Missing required argument: %1.</translation>
    </message>
    <message>
        <source>Ligne de commande incorrecte (%1).</source>
        <translation>Bad command line (%1).</translation>
    </message>
    <message>
        <source>Usage </source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>COMMANDE</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>COMMANDES</source>
        <translation>COMMANDS</translation>
    </message>
    <message>
        <source>Arguments </source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>obligatoire</source>
        <translation>required</translation>
    </message>
    <message>
        <source>avec</source>
        <translation>needs</translation>
    </message>
    <message>
        <source>sans</source>
        <translation>excludes</translation>
    </message>
    <message>
        <source>Options </source>
        <translation>Options</translation>
    </message>
    <message>
        <source>affiche cette aide</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>affiche la version</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>langue des textes : fr ou en (sinon celle de LANG)</source>
        <translation>language of the texts: fr or en (else LANG&apos;s)</translation>
    </message>
    <message>
        <source>fr ou en</source>
        <translation>fr or en</translation>
    </message>
    <message>
        <source>Commandes </source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Option inconnue : %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Commande inconnue : %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Argument inattendu : %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Voir « %1 --help ».</source>
        <translation>See &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>« %1 » (%2).</source>
        <translation>&apos;%1&apos; (%2).</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>MCU simulé (A1 par défaut)</source>
        <translation>simulated MCU (A1 by default)</translation>
    </message>
    <message>
        <source>A1, E2 ou F1</source>
        <translation>A1, E2 or F1</translation>
    </message>
    <message>
        <source>EEPROM JEDEC sur le bus étendu, finissant en $FFFF sauf BASE, avec ou sans protection logicielle ; hors simulateur, l&apos;EEPROM de la cible</source>
        <translation>JEDEC EEPROM on the expanded bus, ending at $FFFF unless BASE, with or without software protection; outside the simulator, the target&apos;s EEPROM</translation>
    </message>
    <message>
        <source>EEPROM interne : chargée au départ si le fichier existe, enregistrée à la fin</source>
        <translation>internal EEPROM: loaded at start if the file exists, saved at the end</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>un chemin de fichier</source>
        <translation>a file path</translation>
    </message>
    <message>
        <source>mémoire affichée à la fin (hexadécimal, répétable)</source>
        <translation>memory shown at the end (hexadecimal, repeatable)</translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR</source>
        <translation>ADDRESS,LENGTH</translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF</source>
        <translation>ADDRESS,LENGTH in hexadecimal, not past $FFFF</translation>
    </message>
    <message>
        <source>cellule d&apos;EEPROM faible : ses BITS (tous par défaut) ne se programment que par une impulsion de 10 ms (répétable)</source>
        <translation>weak EEPROM cell: its BITS (all by default) program only with a 10 ms pulse (repeatable)</translation>
    </message>
    <message>
        <source>cellule d&apos;EEPROM défectueuse : ses BITS (tous par défaut) restent à 1 (répétable)</source>
        <translation>faulty EEPROM cell: its BITS (all by default) stay at 1 (repeatable)</translation>
    </message>
    <message>
        <source>ADRESSE[:BITS]</source>
        <translation>ADDRESS[:BITS]</translation>
    </message>
    <message>
        <source>ADRESSE en hexadécimal, suivie si besoin de : et d&apos;un masque de bits $01 à $FF</source>
        <translation>ADDRESS in hexadecimal, then if need be : and a bit mask $01 to $FF</translation>
    </message>
    <message>
        <source>lignes du port reliées à la carte : RESET et broches de mode (MODA, MODB) sur DTR ou RTS ; none (par défaut) : la carte ne se réinitialise pas par la ligne</source>
        <translation>port lines wired to the board: RESET and mode pins (MODA, MODB) on DTR or RTS; none (the default): the line does not reset the board</translation>
    </message>
    <message>
        <source>CÂBLAGE</source>
        <translation>WIRING</translation>
    </message>
    <message>
        <source>none, ou ligne-rôle[-inverse] séparés par des virgules (ligne : dtr ou rts ; rôle : reset ou mode), par exemple dtr-reset,rts-mode</source>
        <translation>none, or line-role[-inverse] separated by commas (line: dtr or rts; role: reset or mode), for example dtr-reset,rts-mode</translation>
    </message>
    <message>
        <source>la carte exécute déjà le programme de son EEPROM (mode single chip) : une réinitialisation est nécessaire avant le chargement</source>
        <translation>the board already runs the program in its EEPROM (single chip mode): a reset is needed before the download</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Échec : la cible ne répond pas. Vérifiez le câble, le mode bootstrap et le port.</source>
        <translation>Failed: the target does not answer. Check the cable, the bootstrap mode and the port.</translation>
    </message>
    <message>
        <source>Échec : la ligne renvoie tout ce qui est envoyé (ligne rebouclée) : aucune cible ne répond.</source>
        <translation>Failed: the line sends back all it is sent (looped line): no target answers.</translation>
    </message>
    <message>
        <source>Échec : la cible a cessé de répondre.</source>
        <translation>Failed: the target stopped answering.</translation>
    </message>
    <message>
        <source>Échec de la vérification : l&apos;écho de la cible diffère.</source>
        <translation>Verification failed: the target&apos;s echo differs.</translation>
    </message>
    <message>
        <source>ERREUR : écriture impossible sur %1.</source>
        <translation>ERROR: cannot write to %1.</translation>
    </message>
    <message>
        <source>Échec : écriture impossible sur le port.</source>
        <translation>Failed: cannot write to the port.</translation>
    </message>
    <message>
        <source>ERREUR : le port %1 ne répond plus.</source>
        <translation>ERROR: the port %1 no longer answers.</translation>
    </message>
    <message>
        <source>Échec : le port ne répond plus.</source>
        <translation>Failed: the port no longer answers.</translation>
    </message>
    <message>
        <source>ERREUR : impossible de rouvrir %1 à %2 bauds.</source>
        <translation>ERROR: cannot reopen %1 at %2 baud.</translation>
    </message>
    <message>
        <source>Échec : impossible de rouvrir le port.</source>
        <translation>Failed: cannot reopen the port.</translation>
    </message>
    <message>
        <source>ERREUR : la cible ne répond pas (aucun écho pendant %1).</source>
        <translation>ERROR: the target does not answer (no echo during %1).</translation>
    </message>
    <message>
        <source>ERREUR : l&apos;écho diffère pendant %1, octet %2 : envoyé %3, reçu %4.</source>
        <translation>ERROR: the echo differs during %1, byte %2: sent %3, received %4.</translation>
    </message>
    <message>
        <source>ERREUR : la ligne renvoie tout ce qui est envoyé, même l&apos;octet $FF de synchronisation qu&apos;un 68HC11 en mode bootstrap ne renvoie jamais : câble rebouclé, écho local ou carte non alimentée. Aucune cible n&apos;a reçu le programme.</source>
        <translation>ERROR: the line sends back all it is sent, even the $FF sync byte that a 68HC11 in bootstrap mode never sends back: looped cable, local echo or unpowered board. No target received the program.</translation>
    </message>
    <message>
        <source>ERREUR : l&apos;écho s&apos;est arrêté pendant %1, à l&apos;octet %2 (attendu %3).</source>
        <translation>ERROR: the echo stopped during %1, at byte %2 (expected %3).</translation>
    </message>
    <message>
        <source>Mémoire différente du fichier : première différence à %1, %2 octet(s) différent(s).</source>
        <translation>Memory differs from the file: first difference at %1, %2 byte(s) differ.</translation>
    </message>
    <message>
        <source>ERREUR : %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 (dossier absent ou protégé, ou pas un fichier ordinaire) : rien n&apos;a été lu.</source>
        <translation>Cannot write to %1 (folder missing or protected, or not a regular file): nothing was read.</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>Mémoire enregistrée dans %1 (%2 octet(s)).</source>
        <translation>Memory saved in %1 (%2 byte(s)).</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;EEPROM lue</source>
        <translation>Save the EEPROM read</translation>
    </message>
    <message>
        <source>Fichier S19|*.s19|Tous les fichiers|*.*</source>
        <translation>S19 file|*.s19|All files|*.*</translation>
    </message>
    <message>
        <source>Chargez d&apos;abord un fichier pour une EEPROM : il dit quelle mémoire lire. Rien n&apos;a été lu.</source>
        <translation>First load a file for an EEPROM: it tells which memory to read. Nothing was read.</translation>
    </message>
    <message>
        <source>Échec : aucun fichier pour une EEPROM.</source>
        <translation>Failed: no file for an EEPROM.</translation>
    </message>
    <message>
        <source>Échec : fichier de sortie refusé.</source>
        <translation>Failed: output file refused.</translation>
    </message>
    <message>
        <source>%1 : la mémoire lue n&apos;est pas enregistrée.</source>
        <translation>%1: the memory read is not saved.</translation>
    </message>
    <message>
        <source>Échec : %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>Mémoire égale au fichier</source>
        <translation>Memory equal to the file</translation>
    </message>
    <message>
        <source>Résultat : %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Ligne %1 : %2 :<byte value="xd"/>%3</source>
        <translation>Line %1: %2:<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un enregistrement S19</source>
        <translation>this is not an S19 record</translation>
    </message>
    <message>
        <source>enregistrement non pris en charge (adresses sur 16 bits seulement)</source>
        <translation>record not supported (16-bit addresses only)</translation>
    </message>
    <message>
        <source>longueur de l&apos;enregistrement incorrecte</source>
        <translation>wrong record length</translation>
    </message>
    <message>
        <source>caractère non hexadécimal</source>
        <translation>non-hexadecimal character</translation>
    </message>
    <message>
        <source>somme de contrôle fausse</source>
        <translation>wrong checksum</translation>
    </message>
    <message>
        <source>les données dépassent l&apos;adresse $FFFF</source>
        <translation>the data go past address $FFFF</translation>
    </message>
    <message>
        <source>l&apos;adresse %1 reçoit deux valeurs différentes</source>
        <translation>address %1 gets two different values</translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun octet à programmer.</source>
        <translation>The file holds no byte to program.</translation>
    </message>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Contrôle : l&apos;écho seul ; la mémoire n&apos;a pas été relue.</source>
        <translation>Checked: the echo only; the memory was not read back.</translation>
    </message>
    <message>
        <source>Écho seul contrôlé, mémoire non relue.</source>
        <translation>Echo checked only, memory not read back.</translation>
    </message>
    <message>
        <source>Contrôle : la mémoire a été relue, elle est égale au fichier.</source>
        <translation>Checked: the memory was read back, it equals the file.</translation>
    </message>
    <message>
        <source>Mémoire relue.</source>
        <translation>Memory read back.</translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas pour une EEPROM : seul le chemin par flux le charge (--stream).</source>
        <translation>This file is not for an EEPROM: only the stream path loads it (--stream).</translation>
    </message>
    <message>
        <source>ERREUR : %1 Rien n&apos;a été envoyé.</source>
        <translation>ERROR: %1 Nothing was sent.</translation>
    </message>
    <message>
        <source>Échec : fichier refusé.</source>
        <translation>Failed: file refused.</translation>
    </message>
    <message>
        <source>ERREUR : réglage [PROGRAMMATION] EEPROM_EXTERNE=%1 incorrect : attendu %2. Rien n&apos;a été envoyé.</source>
        <translation>ERROR: bad setting [PROGRAMMATION] EEPROM_EXTERNE=%1: expected %2. Nothing was sent.</translation>
    </message>
    <message>
        <source>Échec : réglage EEPROM_EXTERNE incorrect.</source>
        <translation>Failed: bad EEPROM_EXTERNE setting.</translation>
    </message>
    <message>
        <source>Chemin de programmation : vérifié (talker de vérification, relecture de la mémoire).</source>
        <translation>Programming path: verified (verifying talker, memory read back).</translation>
    </message>
    <message>
        <source>Chemin de programmation : flux (talker d&apos;origine, écho contrôlé).</source>
        <translation>Programming path: stream (original talker, echo checked).</translation>
    </message>
    <message>
        <source>ERREUR : le fichier %1 a changé depuis son chargement. Chargez-le de nouveau avant de programmer. Rien n&apos;a été envoyé.</source>
        <translation>ERROR: the file %1 has changed since it was loaded. Load it again before programming. Nothing was sent.</translation>
    </message>
    <message>
        <source>Échec : le fichier a changé depuis son chargement. Chargez-le de nouveau.</source>
        <translation>Failed: the file has changed since it was loaded. Load it again.</translation>
    </message>
    <message>
        <source>ATTENTION : ligne %1 de %2 : %3 Envoyée quand même, comme demandé.</source>
        <translation>WARNING: line %1 of %2: %3 Sent anyway, as asked.</translation>
    </message>
    <message>
        <source>%1 refusé, ligne %2</source>
        <translation>%1 refused, line %2</translation>
    </message>
    <message>
        <source>%1 :<byte value="xd"/>%2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>%1:<byte value="xd"/>%2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>ERREUR : %1 de %2 : %3 Rien n&apos;a été envoyé.</source>
        <translation>ERROR: %1 of %2: %3 Nothing was sent.</translation>
    </message>
    <message>
        <source>Échec : %1 : %2</source>
        <translation>Failed: %1: %2</translation>
    </message>
    <message>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <source>talker</source>
        <translation>talker</translation>
    </message>
    <message>
        <source>Envois : %1</source>
        <translation>Sent: %1</translation>
    </message>
    <message>
        <source>Compléte le fichier pour éxecution</source>
        <translation>Completing the file for execution</translation>
    </message>
    <message>
        <source>Programme éxecuté.</source>
        <translation>Program started.</translation>
    </message>
    <message>
        <source>Chargement du fichier dans l&apos;Eeprom...</source>
        <translation>Loading the file into the EEPROM...</translation>
    </message>
    <message>
        <source>l&apos;écriture en EEPROM (9600 bauds)</source>
        <translation>the EEPROM write (9600 baud)</translation>
    </message>
    <message>
        <source>Programmation terminée...</source>
        <translation>Programming done...</translation>
    </message>
    <message>
        <source>Fin du fichier : %1</source>
        <translation>End of file: %1</translation>
    </message>
    <message>
        <source>Chargement du fichier dans l&apos;Eeprom terminé...</source>
        <translation>File loaded into the EEPROM...</translation>
    </message>
    <message>
        <source>Chargement du fichier dans la Ram terminé...</source>
        <translation>File loaded into RAM...</translation>
    </message>
    <message>
        <source>le chargement en RAM (1200 bauds)</source>
        <translation>the RAM download (1200 baud)</translation>
    </message>
    <message>
        <source>Debut du fichier : %1</source>
        <translation>Start of file: %1</translation>
    </message>
    <message>
        <source>Chargement du programme en Ram en cour...</source>
        <translation>Loading the program into RAM...</translation>
    </message>
    <message>
        <source>Chargement du fichier dans la Ram...</source>
        <translation>Loading the file into RAM...</translation>
    </message>
    <message>
        <source>Chargement du Talker (EXTERNE) en Ram en cour...</source>
        <translation>Loading the (EXTERNAL) talker into RAM...</translation>
    </message>
    <message>
        <source>Chargement du Talker : %1</source>
        <translation>Loading the talker: %1</translation>
    </message>
    <message>
        <source>Chargement du talker...</source>
        <translation>Loading the talker...</translation>
    </message>
    <message>
        <source>Chargement du TALKER TALVERO en Ram en cour...</source>
        <translation>Loading the TALVERO TALKER into RAM...</translation>
    </message>
    <message>
        <source>Chargement Terminé...</source>
        <translation>Loading done...</translation>
    </message>
    <message>
        <source>ERREUR : impossible de lire %1 : %2</source>
        <translation>ERROR: cannot read %1: %2</translation>
    </message>
    <message>
        <source>Échec : fichier illisible. Rien n&apos;a été envoyé.</source>
        <translation>Failed: file unreadable. Nothing was sent.</translation>
    </message>
    <message>
        <source>ERREUR : aucune adresse à traiter.</source>
        <translation>ERROR: no address to process.</translation>
    </message>
    <message>
        <source>Échec : rien à faire.</source>
        <translation>Failed: nothing to do.</translation>
    </message>
    <message>
        <source>Échec : adresse hors de la mémoire de la cible.</source>
        <translation>Failed: address outside the target&apos;s memory.</translation>
    </message>
    <message>
        <source>ERREUR : CONFIG se programme avec l&apos;EEPROM interne, pas avec une EEPROM externe.</source>
        <translation>ERROR: CONFIG is programmed with the internal EEPROM, not with an external EEPROM.</translation>
    </message>
    <message>
        <source>Échec : CONFIG refusé.</source>
        <translation>Failed: CONFIG refused.</translation>
    </message>
    <message>
        <source>ERREUR : CONFIG = %1 efface NOSEC : au prochain reset le MCU passe en mode sécurisé et le bootstrap suivant efface l&apos;EEPROM et la RAM. Valeur refusée sans l&apos;option qui l&apos;impose.</source>
        <translation>ERROR: CONFIG = %1 clears NOSEC: at the next reset the MCU enters secure mode and the next bootstrap erases the EEPROM and the RAM. Value refused without the option that forces it.</translation>
    </message>
    <message>
        <source>Échec : CONFIG refusé (mode sécurisé).</source>
        <translation>Failed: CONFIG refused (secure mode).</translation>
    </message>
    <message>
        <source>Chargement du talker de vérification en Ram (1200 bauds)...</source>
        <translation>Loading the verifying talker into RAM (1200 baud)...</translation>
    </message>
    <message>
        <source>le chargement du talker (1200 bauds)</source>
        <translation>loading the talker (1200 baud)</translation>
    </message>
    <message>
        <source>ERREUR : le talker de vérification ne répond pas (%1).</source>
        <translation>ERROR: the verifying talker does not answer (%1).</translation>
    </message>
    <message>
        <source>Échec : la cible ne répond pas.</source>
        <translation>Failed: the target does not answer.</translation>
    </message>
    <message>
        <source>refusée</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>sans réponse</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>réponse altérée</source>
        <translation>garbled answer</translation>
    </message>
    <message>
        <source>ERREUR : la ligne est inutilisable : la trame pour %1 a échoué %2 fois (dernière : %3).</source>
        <translation>ERROR: the line is unusable: the frame for %1 failed %2 times (last: %3).</translation>
    </message>
    <message>
        <source>Échec : la ligne est inutilisable.</source>
        <translation>Failed: the line is unusable.</translation>
    </message>
    <message>
        <source>ERREUR : l&apos;EEPROM externe n&apos;a pas fini d&apos;écrire %1 en %2 ms (attendu %3, lu %4) : vérifiez son temps d&apos;écriture et sa protection logicielle.</source>
        <translation>ERROR: the external EEPROM did not finish writing %1 within %2 ms (expected %3, read %4): check its write time and its software protection.</translation>
    </message>
    <message>
        <source>Échec : l&apos;EEPROM externe n&apos;a pas fini d&apos;écrire %1.</source>
        <translation>Failed: the external EEPROM did not finish writing %1.</translation>
    </message>
    <message>
        <source>Octets à changer : %1 (%2 bloc(s) envoyé(s)).</source>
        <translation>Bytes to change: %1 (%2 block(s) sent).</translation>
    </message>
    <message>
        <source>ERREUR : la mémoire diffère du fichier à %1 : attendu %2, lu %3 ; %4 octet(s) différent(s) en tout.</source>
        <translation>ERROR: the memory differs from the file at %1: expected %2, read %3; %4 byte(s) differ in all.</translation>
    </message>
    <message>
        <source>Échec de la vérification : la mémoire diffère du fichier à %1.</source>
        <translation>Verification failed: the memory differs from the file at %1.</translation>
    </message>
    <message>
        <source>ATTENTION : CONFIG = %1 efface NOSEC, imposé par l&apos;utilisateur : le MCU sera en mode sécurisé après le prochain reset.</source>
        <translation>WARNING: CONFIG = %1 clears NOSEC, forced by the user: the MCU will be in secure mode after the next reset.</translation>
    </message>
    <message>
        <source>CONFIG programmé : %1 ; le registre relu montre %2 (la valeur active jusqu&apos;au reset).</source>
        <translation>CONFIG programmed: %1; the register read back shows %2 (the value in force until reset).</translation>
    </message>
    <message>
        <source>CONFIG prend effet au prochain reset du MCU : relisez %1 après un reset pour le vérifier.</source>
        <translation>CONFIG takes effect at the MCU&apos;s next reset: read %1 again after a reset to check it.</translation>
    </message>
    <message>
        <source>Cible : %1, %2.</source>
        <translation>Target: %1, %2.</translation>
    </message>
    <message>
        <source>Lecture de la mémoire avant écriture...</source>
        <translation>Reading the memory before writing...</translation>
    </message>
    <message>
        <source>Lecture de la mémoire...</source>
        <translation>Reading the memory...</translation>
    </message>
    <message>
        <source>Mémoire lue : %1 octet(s).</source>
        <translation>Memory read: %1 byte(s).</translation>
    </message>
    <message>
        <source>Relecture de la mémoire...</source>
        <translation>Reading the memory back...</translation>
    </message>
    <message>
        <source>Programmation vérifiée : la mémoire est égale au fichier (%1 octet(s) relus).</source>
        <translation>Programming verified: the memory equals the file (%1 byte(s) read back).</translation>
    </message>
    <message>
        <source>Programmation vérifiée.</source>
        <translation>Programming verified.</translation>
    </message>
    <message>
        <source>Mémoire vérifiée : égale au fichier (%1 octet(s) comparés).</source>
        <translation>Memory verified: equal to the file (%1 byte(s) compared).</translation>
    </message>
    <message>
        <source>Mémoire vérifiée.</source>
        <translation>Memory verified.</translation>
    </message>
    <message>
        <source>Lecture terminée : %1 octet(s) lus.</source>
        <translation>Read done: %1 byte(s) read.</translation>
    </message>
    <message>
        <source>Lecture terminée.</source>
        <translation>Read done.</translation>
    </message>
    <message>
        <source>Le talker reste en Ram : un reset rend la main au programme de la cible.</source>
        <translation>The talker stays in RAM: a reset gives control back to the target&apos;s program.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ATTENTION !!! FICHIER INEXISTANT !!!<byte value="xd"/><byte value="xd"/>Ne peut ouvrir %1<byte value="xd"/><byte value="xd"/>Vérifiez que le nom ou le chemin est correct.</source>
        <translation>WARNING !!! NO SUCH FILE !!!<byte value="xd"/><byte value="xd"/>Cannot open %1<byte value="xd"/><byte value="xd"/>Check that the name or the path is right.</translation>
    </message>
    <message>
        <source>ATTENTION !!! FICHIER ILLISIBLE !!!<byte value="xd"/><byte value="xd"/>Ne peut lire %1<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>WARNING !!! UNREADABLE FILE !!!<byte value="xd"/><byte value="xd"/>Cannot read %1<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>DE ($%1) A ($%2)</source>
        <translation>FROM ($%1) TO ($%2)</translation>
    </message>
    <message>
        <source>Aucun MCU reconnu : programmation impossible.</source>
        <translation>No MCU recognised: cannot program.</translation>
    </message>
    <message>
        <source>ATTENTION !!! ADRESSE DE DEPART INCONNUE !!!<byte value="xd"/><byte value="xd"/>Aucune ligne de %1 ne commence à une adresse connue.<byte value="xd"/><byte value="xd"/>Vérifiez que le fichier commence en $0000, %2ou de $1000 à $F000 par pas de $1000.</source>
        <translation>WARNING !!! UNKNOWN START ADDRESS !!!<byte value="xd"/><byte value="xd"/>No line of %1 starts at a known address.<byte value="xd"/><byte value="xd"/>Check that the file starts at $0000, %2or from $1000 to $F000 in steps of $1000.</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>la ligne 1 commence par une marque d&apos;ordre des octets UTF-8 (BOM) ; enregistrez le fichier sans BOM.</source>
        <translation>line 1 starts with a UTF-8 byte order mark (BOM); save the file without a BOM.</translation>
    </message>
    <message>
        <source>la ligne %1 n&apos;est pas un enregistrement S19 : %2.</source>
        <translation>line %1 is not an S19 record: %2.</translation>
    </message>
    <message>
        <source>il ne contient aucun enregistrement S1.</source>
        <translation>it holds no S1 record.</translation>
    </message>
    <message>
        <source>ses premières lignes ne comptent aucun octet (ligne vide, fin du fichier ou compte trop petit avant les données).</source>
        <translation>its first lines count no byte (empty line, end of file or count too small before the data).</translation>
    </message>
    <message>
        <source>Fichier non S19 : %1</source>
        <translation>Not an S19 file: %1</translation>
    </message>
    <message>
        <source>ATTENTION !!! FICHIER NON S19 !!!<byte value="xd"/><byte value="xd"/>%1 n&apos;est pas un fichier S19 : %2<byte value="xd"/><byte value="xd"/>Vérifiez que vous avez choisi le bon fichier.</source>
        <translation>WARNING !!! NOT AN S19 FILE !!!<byte value="xd"/><byte value="xd"/>%1 is not an S19 file: %2<byte value="xd"/><byte value="xd"/>Check that you chose the right file.</translation>
    </message>
    <message>
        <source>Fichier trop grand pour la RAM : %1 octets pour %2 au plus. Programmation impossible.</source>
        <translation>File too large for the RAM: %1 bytes for %2 at most. Cannot program.</translation>
    </message>
    <message>
        <source>Fichier trop grand pour l&apos;EEPROM : %1 octets pour %2 disponibles. Programmation impossible.</source>
        <translation>File too large for the EEPROM: %1 bytes for %2 available. Cannot program.</translation>
    </message>
    <message>
        <source>ATTENTION, vous allez charger un programme directement dans la RAM du MCU.<byte value="xd"/><byte value="xd"/> Votre programme doit contenir 256 Octets au MINIMUM pour pouvoir être éxecuter.</source>
        <translation>WARNING, you are about to load a program straight into the MCU&apos;s RAM.<byte value="xd"/><byte value="xd"/> Your program must hold 256 bytes AT LEAST to be run.</translation>
    </message>
    <message>
        <source>Adresse %1 hors de %2 : programmation impossible.</source>
        <translation>Address %1 outside %2: cannot program.</translation>
    </message>
    <message>
        <source>ATTENTION !!! ADRESSE HORS MEMOIRE !!!<byte value="xd"/><byte value="xd"/>L&apos;adresse %1 de %2 n&apos;est pas dans %3, la mémoire du début du fichier.<byte value="xd"/><byte value="xd"/>Un fichier ne vise qu&apos;une mémoire : rien ne sera envoyé.</source>
        <translation>WARNING !!! ADDRESS OUTSIDE MEMORY !!!<byte value="xd"/><byte value="xd"/>The address %1 of %2 is not in %3, the memory of the file&apos;s start.<byte value="xd"/><byte value="xd"/>A file aims at one memory only: nothing will be sent.</translation>
    </message>
    <message>
        <source>Chargement du fichier terminé.</source>
        <translation>File loaded.</translation>
    </message>
    <message>
        <source>Charger un fichier...</source>
        <translation>Load a file...</translation>
    </message>
    <message>
        <source>Charger un fichier S19</source>
        <translation>Load an S19 file</translation>
    </message>
    <message>
        <source>Fichiers ascii S19|*.s19|Tous les fichiers|*.*</source>
        <translation>ASCII S19 files|*.s19|All files|*.*</translation>
    </message>
    <message>
        <source>de code %1</source>
        <translation>of code %1</translation>
    </message>
    <message>
        <source>chiffre hexadécimal en minuscule %1 en position %2 : seuls 0-9 et A-F (majuscules) sont admis.</source>
        <translation>lower-case hexadecimal digit %1 at position %2: only 0-9 and A-F (upper case) are allowed.</translation>
    </message>
    <message>
        <source>caractère %1 en position %2 : seuls les chiffres hexadécimaux 0-9 et A-F sont admis.</source>
        <translation>character %1 at position %2: only the hexadecimal digits 0-9 and A-F are allowed.</translation>
    </message>
    <message>
        <source>l&apos;enregistrement ne commence pas par « S ».</source>
        <translation>the record does not start with &apos;S&apos;.</translation>
    </message>
    <message>
        <source>l&apos;enregistrement s&apos;arrête avant son champ de longueur.</source>
        <translation>the record stops before its length field.</translation>
    </message>
    <message>
        <source>la longueur %1 ne laisse aucun octet de données (un enregistrement S1 en porte de 1 à 252).</source>
        <translation>the length %1 leaves no data byte (an S1 record carries 1 to 252).</translation>
    </message>
    <message>
        <source>la longueur %1 annonce %2 octets, soit %3 caractères, mais la ligne en compte %4.</source>
        <translation>the length %1 announces %2 bytes, that is %3 characters, but the line has %4.</translation>
    </message>
    <message>
        <source>les données vont de %1 à %2, au-delà de $FFFF.</source>
        <translation>the data run from %1 to %2, past $FFFF.</translation>
    </message>
    <message>
        <source>somme de contrôle %1 au lieu de %2.</source>
        <translation>checksum %1 instead of %2.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;existe pas.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Accès refusé : vous n&apos;avez pas le droit de lire ce fichier.</source>
        <translation>Access denied: you may not read this file.</translation>
    </message>
    <message>
        <source>Le chemin contient trop de liens symboliques.</source>
        <translation>The path holds too many symbolic links.</translation>
    </message>
    <message>
        <source>Le chemin est trop long.</source>
        <translation>The path is too long.</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts : fermez d&apos;autres programmes et réessayez.</source>
        <translation>Too many open files: close other programs and try again.</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée/sortie pendant la lecture du fichier.</source>
        <translation>Input/output error while reading the file.</translation>
    </message>
    <message>
        <source>Lecture impossible (erreur système %1).</source>
        <translation>Cannot read (system error %1).</translation>
    </message>
    <message>
        <source>C&apos;est un répertoire, pas un fichier.</source>
        <translation>This is a directory, not a file.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire (périphérique, tube ou socket).</source>
        <translation>This is not a regular file (device, pipe or socket).</translation>
    </message>
    <message>
        <source>Fichier trop volumineux : la limite est de 16 Mio (%1 octets).</source>
        <translation>File too large: the limit is 16 MiB (%1 bytes).</translation>
    </message>
    <message>
        <source>DE ($????) A ($????)</source>
        <translation>FROM ($????) TO ($????)</translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation>NOT SELECTED</translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Port introuvable.</source>
        <translation>Port not found.</translation>
    </message>
    <message>
        <source>La liaison avec %1 est perdue.</source>
        <translation>The link with %1 is lost.</translation>
    </message>
    <message>
        <source>Aucun périphérique ne correspond au port %1.</source>
        <translation>No device matches port %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir %1: <byte value="xd"/>%2</source>
        <translation>Cannot open %1: <byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>l&apos;EEPROM externe de %1 Ko (%2-%3%4, hors mémoire du %5)</source>
        <translation>the external EEPROM of %1 KB (%2-%3%4, outside the %5&apos;s memory)</translation>
    </message>
    <message>
        <source>, sans protection logicielle</source>
        <translation>, no software protection</translation>
    </message>
    <message>
        <source>l&apos;EEPROM interne du %1 (%2-%3)</source>
        <translation>the internal EEPROM of the %1 (%2-%3)</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 du fichier n&apos;est pas de la mémoire inscriptible sur la cible : seule %2 peut être programmée. Rien n&apos;a été écrit.</source>
        <translation>The file&apos;s address %1 is not writable memory on the target: only %2 can be programmed. Nothing was written.</translation>
    </message>
    <message>
        <source>la RAM du chargement (%1-%2)</source>
        <translation>the download RAM (%1-%2)</translation>
    </message>
    <message>
        <source>l&apos;EEPROM externe (%1-%2)</source>
        <translation>the external EEPROM (%1-%2)</translation>
    </message>
    <message>
        <source>Numéro de série : l&apos;adresse %1 n&apos;est dans aucun enregistrement S1 du fichier ; donnez une adresse que le fichier programme.</source>
        <translation>Serial number: the address %1 is in no S1 record of the file; give an address the file programs.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire l&apos;image EEPROM %1</source>
        <translation>Cannot write the EEPROM image %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire l&apos;image EEPROM %1 : dossier absent, fichier protégé en écriture ou qui n&apos;est pas un fichier ordinaire</source>
        <translation>Cannot write the EEPROM image %1: folder missing, file write-protected or not a regular file</translation>
    </message>
    <message>
        <source>68HC11 simulé (%1)</source>
        <translation>simulated 68HC11 (%1)</translation>
    </message>
    <message>
        <source>Chargement en RAM ($0000)</source>
        <translation>Load into RAM ($0000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 64K ($1000)</source>
        <translation>MCU+EXTERNAL EEPROM 64K ($1000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 56K ($2000)</source>
        <translation>MCU+EXTERNAL EEPROM 56K ($2000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 52K ($3000)</source>
        <translation>MCU+EXTERNAL EEPROM 52K ($3000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 48K ($4000)</source>
        <translation>MCU+EXTERNAL EEPROM 48K ($4000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 44K ($5000)</source>
        <translation>MCU+EXTERNAL EEPROM 44K ($5000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 40K ($6000)</source>
        <translation>MCU+EXTERNAL EEPROM 40K ($6000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 36K ($7000)</source>
        <translation>MCU+EXTERNAL EEPROM 36K ($7000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 32K ($8000)</source>
        <translation>MCU+EXTERNAL EEPROM 32K ($8000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 28K ($9000)</source>
        <translation>MCU+EXTERNAL EEPROM 28K ($9000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 24K ($A000)</source>
        <translation>MCU+EXTERNAL EEPROM 24K ($A000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 20K ($B000)</source>
        <translation>MCU+EXTERNAL EEPROM 20K ($B000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 16K ($C000)</source>
        <translation>MCU+EXTERNAL EEPROM 16K ($C000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 12K ($D000)</source>
        <translation>MCU+EXTERNAL EEPROM 12K ($D000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 8K ($E000)</source>
        <translation>MCU+EXTERNAL EEPROM 8K ($E000)</translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 4K ($F000)</source>
        <translation>MCU+EXTERNAL EEPROM 4K ($F000)</translation>
    </message>
    <message>
        <source>Programmation interrompue : arrêt demandé.</source>
        <translation>Programming interrupted: stop requested.</translation>
    </message>
    <message>
        <source>Image EEPROM %1 : %2 octets au lieu de %3</source>
        <translation>EEPROM image %1: %2 bytes instead of %3</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image EEPROM %1 : ce n&apos;est pas un fichier ordinaire</source>
        <translation>Cannot read the EEPROM image %1: not a regular file</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image EEPROM %1</source>
        <translation>Cannot read the EEPROM image %1</translation>
    </message>
    <message>
        <source>Adresse réseau sans port : « %1 » (forme attendue : HÔTE:PORT).</source>
        <translation>Network address without a port: &apos;%1&apos; (expected form: HOST:PORT).</translation>
    </message>
    <message>
        <source>Nom d&apos;hôte incorrect dans « %1 » (lettres, chiffres, « - » et « . », ou une adresse IPv6 entre crochets).</source>
        <translation>Invalid host name in &apos;%1&apos; (letters, digits, &apos;-&apos; and &apos;.&apos;, or an IPv6 address in brackets).</translation>
    </message>
    <message>
        <source>Port réseau incorrect dans « %1 » (un nombre de 1 à 65535).</source>
        <translation>Invalid network port in &apos;%1&apos; (a number from 1 to 65535).</translation>
    </message>
    <message>
        <source>Adresse réseau incorrecte : « %1 » (forme attendue : rfc2217://HÔTE:PORT).</source>
        <translation>Invalid network address: &apos;%1&apos; (expected form: rfc2217://HOST:PORT).</translation>
    </message>
    <message>
        <source>%1 Rien n&apos;a été envoyé.</source>
        <translation>%1 Nothing was sent.</translation>
    </message>
    <message>
        <source>Échec : réglage RESET incorrect.</source>
        <translation>Failed: invalid RESET setting.</translation>
    </message>
    <message>
        <source>Chargement altéré : nouvel essai après réinitialisation de la cible (essai %1 sur %2).</source>
        <translation>Download spoiled: trying again after resetting the target (attempt %1 of %2).</translation>
    </message>
    <message>
        <source>ERREUR : la réinitialisation par l&apos;utilisateur attend le break de la cible, impossible sur une ligne sans fil de réception. Rien n&apos;a été envoyé.</source>
        <translation>ERROR: a reset by the user waits for the target&apos;s break, impossible on a line without a receive wire. Nothing was sent.</translation>
    </message>
    <message>
        <source>Échec : réinitialisation impossible sans fil de réception.</source>
        <translation>Failed: reset impossible without a receive wire.</translation>
    </message>
    <message>
        <source>ATTENTION : %1 ne commande pas DTR ou RTS : la cible n&apos;a peut-être pas été réinitialisée.</source>
        <translation>WARNING: %1 does not drive DTR or RTS: the target may not have been reset.</translation>
    </message>
    <message>
        <source>Réinitialisation %1 : ligne sans fil de réception, le break de la cible n&apos;est pas contrôlé.</source>
        <translation>Reset %1: line without a receive wire, the target&apos;s break is not checked.</translation>
    </message>
    <message>
        <source>ERREUR : la carte ne s&apos;est pas réinitialisée en mode bootstrap : aucun break reçu dans les %1 s après la réinitialisation %2. Vérifiez le câblage de RESET et des broches de mode (MODA et MODB à 0), la polarité des lignes (inversion de DTR ou RTS), l&apos;alimentation et le port. Rien n&apos;a été envoyé.</source>
        <translation>ERROR: the board did not reset into bootstrap mode: no break received within %1 s of the reset %2. Check the wiring of RESET and of the mode pins (MODA and MODB low), the lines&apos; polarity (DTR or RTS inverted), the power supply and the port. Nothing was sent.</translation>
    </message>
    <message>
        <source>Échec : la carte ne s&apos;est pas réinitialisée en mode bootstrap.</source>
        <translation>Failed: the board did not reset into bootstrap mode.</translation>
    </message>
    <message>
        <source>Réinitialisation %1 : cible réinitialisée en mode bootstrap.</source>
        <translation>Reset %1: target reset into bootstrap mode.</translation>
    </message>
    <message>
        <source>Attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>par %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>%1 (mode bootstrap tenu par %2)</source>
        <translation>%1 (bootstrap mode held by %2)</translation>
    </message>
    <message>
        <source>Réinitialisez la carte en mode bootstrap (MODA et MODB à 0, puis RESET).<byte value="xd"/>Le chargement commence dès que la cible est prête.</source>
        <translation>Reset the board into bootstrap mode (MODA and MODB low, then RESET).<byte value="xd"/>The download starts as soon as the target is ready.</translation>
    </message>
    <message>
        <source>par l&apos;utilisateur</source>
        <translation>by the user</translation>
    </message>
    <message>
        <source>ERREUR : vitesse du talker %1 bauds impossible : %2.</source>
        <translation>ERROR: talker speed of %1 baud impossible: %2.</translation>
    </message>
    <message>
        <source>Échec : vitesse du talker refusée.</source>
        <translation>Failed: talker speed refused.</translation>
    </message>
    <message>
        <source>Talker à %1 bauds.</source>
        <translation>Talker at %1 baud.</translation>
    </message>
    <message>
        <source>ATTENTION : la ligne ne passe pas %1 bauds : retour à %2 bauds.</source>
        <translation>WARNING: the line does not carry %1 baud: back to %2 baud.</translation>
    </message>
    <message>
        <source>125000, 62500, 31250, 15625 ou 9600</source>
        <translation>125000, 62500, 31250, 15625 or 9600</translation>
    </message>
    <message>
        <source>none, dtr, rts, dtr-rts ou prompt</source>
        <translation>none, dtr, rts, dtr-rts or prompt</translation>
    </message>
    <message>
        <source>dtr, rts ou dtr,rts</source>
        <translation>dtr, rts or dtr,rts</translation>
    </message>
    <message>
        <source>ERREUR : réglage [PROGRAMMATION] RESET=%1 incorrect : attendu %2.</source>
        <translation>ERROR: invalid setting [PROGRAMMATION] RESET=%1: expected %2.</translation>
    </message>
    <message>
        <source>ERREUR : réglage [PROGRAMMATION] RESET_INVERSE=%1 incorrect : attendu %2, ou rien.</source>
        <translation>ERROR: invalid setting [PROGRAMMATION] RESET_INVERSE=%1: expected %2, or nothing.</translation>
    </message>
    <message>
        <source>8k ou 32k, suivi si besoin de @ et d&apos;une base hexadécimale multiple de 1000, puis de ,sdp (protection logicielle, par défaut) ou ,nosdp (sans protection) ; une EEPROM protégée doit avoir son adresse de déverrouillage $5555 au plus à $FFFF (8k jusqu&apos;à E000, 32k jusqu&apos;à A000) ; ,page (écriture par pages de 64 octets, par défaut en 32k) ou ,nopage (octet par octet, par défaut en 8k)</source>
        <translation>8k or 32k, then if need be @ and a hexadecimal base that is a multiple of 1000, then ,sdp (software protection, the default) or ,nosdp (no protection); a protected EEPROM must have its unlock address $5555 at most at $FFFF (8k up to E000, 32k up to A000); ,page (writes in pages of 64 bytes, the default for 32k) or ,nopage (byte by byte, the default for 8k)</translation>
    </message>
    <message>
        <source>câblage « %1 » incorrect : attendu none, ou ligne-rôle[-inverse] séparés par des virgules (ligne : dtr ou rts ; rôle : reset ou mode), par exemple dtr-reset,rts-mode</source>
        <translation>invalid wiring &apos;%1&apos;: expected none, or line-role[-inverse] separated by commas (line: dtr or rts; role: reset or mode), for example dtr-reset,rts-mode</translation>
    </message>
    <message>
        <source>câblage « %1 » incorrect : une même ligne ne tient pas RESET et le mode</source>
        <translation>invalid wiring &apos;%1&apos;: one line cannot drive both RESET and the mode</translation>
    </message>
    <message>
        <source>Pas d&apos;EEPROM externe dans cette configuration</source>
        <translation>No external EEPROM in this configuration</translation>
    </message>
    <message>
        <source>Vitesse invalide : %1</source>
        <translation>Invalid speed: %1</translation>
    </message>
    <message>
        <source>ATTENTION : le talker chargé pour %1 bauds écrit l&apos;EEPROM externe octet par octet à %2 bauds, un cycle d&apos;écriture chacun.</source>
        <translation>WARNING: the talker loaded for %1 baud writes the external EEPROM byte by byte at %2 baud, a write cycle for each.</translation>
    </message>
    <message>
        <source>Rechargement du talker de l&apos;EEPROM externe pour %1 bauds.</source>
        <translation>Reloading the external EEPROM's talker for %1 baud.</translation>
    </message>
</context>
<context>
    <name>port</name>
    <message>
        <source>Le périphérique %1 n&apos;existe pas (adaptateur débranché ou mauvais numéro de port ?).</source>
        <translation>The device %1 does not exist (adapter unplugged or wrong port number?).</translation>
    </message>
    <message>
        <source>Le port %1 est déjà utilisé par un autre programme.</source>
        <translation>The port %1 is already in use by another program.</translation>
    </message>
    <message>
        <source>Accès refusé à %1 : l&apos;utilisateur n&apos;a pas le droit de lire et d&apos;écrire sur ce périphérique, et aucun groupe n&apos;y a accès en lecture et écriture. Il faut une règle udev, par exemple dans /etc/udev/rules.d/99-talvero.rules : KERNEL==&quot;%2&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; (puis sudo udevadm control --reload &amp;&amp; sudo udevadm trigger, et faire partie du groupe dialout), ou lancer le programme en root.</source>
        <translation>Access to %1 refused: the user may not read and write this device, and no group may read and write it. It needs a udev rule, for example in /etc/udev/rules.d/99-talvero.rules: KERNEL==&quot;%2&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; (then sudo udevadm control --reload &amp;&amp; sudo udevadm trigger, and be in the dialout group), or the program run as root.</translation>
    </message>
    <message>
        <source>Accès refusé à %1 : l&apos;utilisateur doit faire partie du groupe « %2 » qui possède ce périphérique (sudo usermod -a -G %2 $USER, puis rouvrir la session).</source>
        <translation>Access to %1 refused: the user must be in the group &quot;%2&quot; that owns this device (sudo usermod -a -G %2 $USER, then log in again).</translation>
    </message>
    <message>
        <source>Erreur système sur %1 : %2</source>
        <translation>System error on %1: %2</translation>
    </message>
    <message>
        <source>un fichier spécial</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>a regular file</translation>
    </message>
    <message>
        <source>un répertoire</source>
        <translation>a directory</translation>
    </message>
    <message>
        <source>un tube nommé (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>Le chemin %1 n&apos;est pas un port série (périphérique de type terminal) : c&apos;est %2.</source>
        <translation>The path %1 is not a serial port (a terminal device): it is %2.</translation>
    </message>
    <message>
        <source>Correspondance de port illisible, ignorée (forme attendue : 1=/dev/ttyUSB0) :</source>
        <translation>Unreadable port mapping, ignored (expected form: 1=/dev/ttyUSB0):</translation>
    </message>
    <message>
        <source> « %1 »</source>
        <translation> &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Vitesse de ligne invalide : %1 bauds.</source>
        <translation>Invalid line speed: %1 baud.</translation>
    </message>
    <message>
        <source>Le port %1 refuse la vitesse de %2 bauds.</source>
        <translation>The port %1 refuses the speed of %2 baud.</translation>
    </message>
    <message>
        <source>Écriture impossible sur %1.</source>
        <translation>Cannot write to %1.</translation>
    </message>
    <message>
        <source>Le port %1 n&apos;accepte plus d&apos;octets : la ligne est bloquée.</source>
        <translation>The port %1 takes no more bytes: the line is blocked.</translation>
    </message>
    <message>
        <source>Liaison perdue avec %1 : le périphérique a été débranché ou fermé.</source>
        <translation>Link to %1 lost: the device was unplugged or closed.</translation>
    </message>
    <message>
        <source>Liaison perdue avec %1 : le serveur a fermé la connexion.</source>
        <translation>Link lost with %1: the server closed the connection.</translation>
    </message>
    <message>
        <source>connexion refusée par %1 : aucun serveur n&apos;écoute sur ce port.</source>
        <translation>connection refused by %1: no server listens on this port.</translation>
    </message>
    <message>
        <source>hôte inconnu : « %1 ».</source>
        <translation>unknown host: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>pas de réponse de %1 en %2 s : l&apos;hôte est injoignable ou filtré.</source>
        <translation>no answer from %1 in %2 s: the host is unreachable or filtered.</translation>
    </message>
    <message>
        <source>connexion impossible à %1 : %2</source>
        <translation>cannot connect to %1: %2</translation>
    </message>
    <message>
        <source>le serveur %1 ne commande pas de port série (RFC 2217).</source>
        <translation>the server %1 does not control a serial port (RFC 2217).</translation>
    </message>
    <message>
        <source>le serveur %1 ne commande pas de port série (RFC 2217) : pas de réponse à la demande de vitesse.</source>
        <translation>the server %1 does not control a serial port (RFC 2217): no answer to the speed request.</translation>
    </message>
    <message>
        <source>le serveur %1 refuse la vitesse de %2 bauds.</source>
        <translation>the server %1 refuses the speed of %2 baud.</translation>
    </message>
    <message>
        <source>Le serveur de %1 refuse la vitesse de %2 bauds.</source>
        <translation>The server of %1 refuses the speed of %2 baud.</translation>
    </message>
    <message>
        <source>Le serveur de %1 n&apos;accepte plus d&apos;octets : la liaison est bloquée.</source>
        <translation>The server of %1 takes no more bytes: the link is stuck.</translation>
    </message>
</context>
<context>
    <name>sim</name>
    <message>
        <source>image %1 absente : EEPROM vierge, l&apos;image sera créée à la fin.</source>
        <translation>image %1 missing: blank EEPROM, the image will be created at the end.</translation>
    </message>
    <message>
        <source>bootstrap</source>
        <translation>bootstrap</translation>
    </message>
    <message>
        <source>étendu</source>
        <translation>expanded</translation>
    </message>
    <message>
        <source>monopuce</source>
        <translation>single-chip</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>talvero-sim: lien %1 -&gt; %2</source>
        <translation>talvero-sim: link %1 -&gt; %2</translation>
    </message>
    <message>
        <source>talvero-sim: %1 en mode %2, E = %3 MHz ; Ctrl-C pour finir</source>
        <translation>talvero-sim: %1 in %2 mode, E = %3 MHz; Ctrl-C to stop</translation>
    </message>
    <message>
        <source>--start et --max-cycles ne servent qu&apos;avec --run.</source>
        <translation>--start and --max-cycles work with --run only.</translation>
    </message>
    <message>
        <source>--link, --seconds et --reset-on-idle ne servent pas avec --run : ce mode n&apos;a pas de port.</source>
        <translation>--link, --seconds and --reset-on-idle do not work with --run: that mode has no port.</translation>
    </message>
    <message>
        <source>--write-cycle-us règle l&apos;EEPROM externe : ajoutez --external-eeprom.</source>
        <translation>--write-cycle-us sets the external EEPROM: add --external-eeprom.</translation>
    </message>
    <message>
        <source>--external-image demande une EEPROM externe : ajoutez --external-eeprom.</source>
        <translation>--external-image needs an external EEPROM: add --external-eeprom.</translation>
    </message>
    <message>
        <source>--line-noise ne sert pas avec --run : ce mode n&apos;a pas de ligne.</source>
        <translation>--line-noise does not work with --run: that mode has no line.</translation>
    </message>
    <message>
        <source>mode au reset (bootstrap sur le port, normal avec --run)</source>
        <translation>mode at reset (bootstrap on the port, normal with --run)</translation>
    </message>
    <message>
        <source>bootstrap ou normal</source>
        <translation>bootstrap or normal</translation>
    </message>
    <message>
        <source>durée d&apos;écriture d&apos;un octet de l&apos;EEPROM externe</source>
        <translation>write time of one byte of the external EEPROM</translation>
    </message>
    <message>
        <source>un nombre de microsecondes, au plus 10000000</source>
        <translation>a number of microseconds, at most 10000000</translation>
    </message>
    <message>
        <source>EEPROM externe : chargée au départ si le fichier existe, enregistrée à la fin</source>
        <translation>external EEPROM: loaded at start if the file exists, saved at the end</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>un chemin de fichier</source>
        <translation>a file path</translation>
    </message>
    <message>
        <source>impulsion de programmation minimale de 10 ms ; EEPROM externe : cycle d&apos;écriture de 10 ms</source>
        <translation>programming pulse of 10 ms at least; external EEPROM: 10 ms write cycle</translation>
    </message>
    <message>
        <source>trace des instructions, dans FICHIER ou sur l&apos;erreur standard</source>
        <translation>instruction trace, in FILE or on standard error</translation>
    </message>
    <message>
        <source>[FICHIER]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>chronogramme RxD, TxD et PD5 (GTKWave, PulseView)</source>
        <translation>timing diagram of RxD, TxD and PD5 (GTKWave, PulseView)</translation>
    </message>
    <message>
        <source>lien symbolique vers le port</source>
        <translation>symbolic link to the port</translation>
    </message>
    <message>
        <source>CHEMIN</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>s&apos;arrête après N secondes</source>
        <translation>stops after N seconds</translation>
    </message>
    <message>
        <source>un nombre de secondes positif</source>
        <translation>a positive number of seconds</translation>
    </message>
    <message>
        <source>reset après N secondes sans octet de l&apos;hôte</source>
        <translation>reset after N seconds without a byte from the host</translation>
    </message>
    <message>
        <source>charge et exécute le programme, sans port</source>
        <translation>loads and runs the program, without a port</translation>
    </message>
    <message>
        <source>FICHIER.s19</source>
        <translation>FILE.s19</translation>
    </message>
    <message>
        <source>adresse de départ de --run (sinon le vecteur de reset)</source>
        <translation>start address of --run (else the reset vector)</translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>une adresse hexadécimale de 0 à FFFF</source>
        <translation>a hexadecimal address from 0 to FFFF</translation>
    </message>
    <message>
        <source>limite de cycles E de --run (100000000)</source>
        <translation>E cycle limit of --run (100000000)</translation>
    </message>
    <message>
        <source>un nombre de cycles positif</source>
        <translation>a positive number of cycles</translation>
    </message>
    <message>
        <source>défauts sur la ligne, dans les deux sens : probabilité par octet (1e-3, 0.01), puis les sortes (octet perdu, bit inversé, octet doublé ; les trois par défaut)</source>
        <translation>faults on the line, both ways: probability per byte (1e-3, 0.01), then the kinds (byte lost, bit flipped, byte doubled; all three by default)</translation>
    </message>
    <message>
        <source>TAUX[,drop|flip|dup]</source>
        <translation>RATE[,drop|flip|dup]</translation>
    </message>
    <message>
        <source>une probabilité de 0 à 1, puis drop, flip ou dup séparés par des virgules</source>
        <translation>a probability from 0 to 1, then drop, flip or dup separated by commas</translation>
    </message>
    <message>
        <source>graine des défauts de --line-noise (1) : la même graine, les mêmes défauts</source>
        <translation>seed of the --line-noise faults (1): the same seed, the same faults</translation>
    </message>
    <message>
        <source>un nombre entier positif ou nul</source>
        <translation>a whole number, zero or more</translation>
    </message>
    <message>
        <source>début des défauts : download (dès que la ROM passe la main au programme chargé, par défaut) ou N (après les N premiers octets de chaque sens)</source>
        <translation>start of the faults: download (as soon as the ROM hands over to the loaded program, the default) or N (after the first N bytes each way)</translation>
    </message>
    <message>
        <source>download ou un nombre d&apos;octets</source>
        <translation>download or a number of bytes</translation>
    </message>
    <message>
        <source>Codes de sortie : 0 fin normale (--run : WAI ou STOP), 1 ligne de commande,
2 fichier ou port, 3 opcode illégal, 4 limite de cycles, 5 interrompu.</source>
        <translation>Exit codes: 0 normal end (--run: WAI or STOP), 1 command line,
2 file or port, 3 illegal opcode, 4 cycle limit, 5 interrupted.</translation>
    </message>
    <message>
        <source>--seed et --line-noise-after règlent --line-noise : ajoutez-le.</source>
        <translation>--seed and --line-noise-after set --line-noise: add it.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier VCD %1 : fichier incomplet (disque plein ?)</source>
        <translation>Cannot write the VCD file %1: file incomplete (disk full?)</translation>
    </message>
    <message>
        <source>la ROM de bootstrap simulée n&apos;a pas rendu la main.</source>
        <translation>the simulated bootstrap ROM did not hand over.</translation>
    </message>
    <message>
        <source>le programme écrit en %1, où le %2 n&apos;a pas de mémoire dans ce mode.</source>
        <translation>the program writes at %1, where the %2 has no memory in this mode.</translation>
    </message>
    <message>
        <source>le programme ne donne pas de vecteur de reset en $FFFE : indiquez --start ADRESSE.</source>
        <translation>the program gives no reset vector at $FFFE: give --start ADDRESS.</translation>
    </message>
    <message>
        <source>interrompu en %1</source>
        <translation>interrupted at %1</translation>
    </message>
    <message>
        <source>WAI en %1</source>
        <translation>WAI at %1</translation>
    </message>
    <message>
        <source>STOP en %1</source>
        <translation>STOP at %1</translation>
    </message>
    <message>
        <source>opcode illégal %1 en %2</source>
        <translation>illegal opcode %1 at %2</translation>
    </message>
    <message>
        <source>limite de %1 cycles atteinte en %2</source>
        <translation>limit of %1 cycles reached at %2</translation>
    </message>
    <message>
        <source>arrêt : %1
cycles : %2
instructions : %3
</source>
        <translation>stop: %1
cycles: %2
instructions: %3
</translation>
    </message>
    <message>
        <source>TxD : &quot;%1&quot;</source>
        <translation>TxD: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Impossible de créer le pseudo-terminal : %1</source>
        <translation>Cannot create the pseudo-terminal: %1</translation>
    </message>
    <message>
        <source>%1 existe déjà et n&apos;est pas un lien : il est laissé tel quel.</source>
        <translation>%1 exists already and is not a link: it is left as it is.</translation>
    </message>
    <message>
        <source>Impossible de créer le lien %1 : %2</source>
        <translation>Cannot create the link %1: %2</translation>
    </message>
    <message>
        <source>talvero-sim: l&apos;hôte a quitté le port ; %1 octets qu&apos;il avait écrits et que la ligne n&apos;avait pas portés sont abandonnés</source>
        <translation>talvero-sim: the host left the port; %1 bytes it had written that the line had not carried are dropped</translation>
    </message>
    <message>
        <source>talvero-sim: reset après %1 s sans octet de l&apos;hôte</source>
        <translation>talvero-sim: reset after %1 s without a byte from the host</translation>
    </message>
    <message>
        <source>ligne %1 : ce n&apos;est pas un enregistrement S19.</source>
        <translation>line %1: this is not an S19 record.</translation>
    </message>
    <message>
        <source>ligne %1 : enregistrement S%2 non pris en charge (le 68HC11 n&apos;adresse que 16 bits).</source>
        <translation>line %1: S%2 record not supported (the 68HC11 addresses 16 bits only).</translation>
    </message>
    <message>
        <source>ligne %1 : enregistrement mal formé (chiffres ou longueur).</source>
        <translation>line %1: malformed record (digits or length).</translation>
    </message>
    <message>
        <source>ligne %1 : somme de contrôle fausse.</source>
        <translation>line %1: wrong checksum.</translation>
    </message>
    <message>
        <source>ligne %1 : les données dépassent l&apos;adresse $FFFF.</source>
        <translation>line %1: the data go past address $FFFF.</translation>
    </message>
    <message>
        <source>aucun enregistrement S1 : rien à charger.</source>
        <translation>no S1 record: nothing to load.</translation>
    </message>
    <message>
        <source>Impossible de lire %1 : ce n&apos;est pas un fichier ordinaire.</source>
        <translation>Cannot read %1: not a regular file.</translation>
    </message>
    <message>
        <source>Impossible de lire %1 : fichier trop gros pour un programme S19 (plus de %2 Mo).</source>
        <translation>Cannot read %1: file too large for an S19 program (over %2 MB).</translation>
    </message>
    <message>
        <source>Impossible de lire %1 : fichier absent ou illisible.</source>
        <translation>Cannot read %1: file missing or unreadable.</translation>
    </message>
    <message>
        <source>talvero-sim: résumé (%1)</source>
        <translation>talvero-sim: summary (%1)</translation>
    </message>
    <message>
        <source>  %1 : %2</source>
        <translation>  %1: %2</translation>
    </message>
    <message>
        <source>durée simulée</source>
        <translation>simulated time</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>octets reçus de l&apos;hôte</source>
        <translation>bytes received from the host</translation>
    </message>
    <message>
        <source>caractères reçus par le SCI</source>
        <translation>characters received by the SCI</translation>
    </message>
    <message>
        <source>débordements (OR)</source>
        <translation>overruns (OR)</translation>
    </message>
    <message>
        <source>erreurs de trame (FE)</source>
        <translation>framing errors (FE)</translation>
    </message>
    <message>
        <source>caractères envoyés par le SCI</source>
        <translation>characters sent by the SCI</translation>
    </message>
    <message>
        <source>octets remis à l&apos;hôte</source>
        <translation>bytes passed to the host</translation>
    </message>
    <message>
        <source>dont erreurs de trame côté hôte</source>
        <translation>of which framing errors on the host side</translation>
    </message>
    <message>
        <source>octets perdus faute de lecteur</source>
        <translation>bytes lost for want of a reader</translation>
    </message>
    <message>
        <source>octets de l&apos;hôte abandonnés avant la ligne</source>
        <translation>host bytes dropped before the line</translation>
    </message>
    <message>
        <source>défauts injectés vers le MCU</source>
        <translation>faults injected towards the MCU</translation>
    </message>
    <message>
        <source>défauts injectés vers l&apos;hôte</source>
        <translation>faults injected towards the host</translation>
    </message>
    <message>
        <source>%1 octets perdus, %2 bits inversés, %3 octets doublés</source>
        <translation>%1 bytes lost, %2 bits flipped, %3 bytes doubled</translation>
    </message>
    <message>
        <source>octets EEPROM écrits</source>
        <translation>EEPROM bytes written</translation>
    </message>
    <message>
        <source>effacements EEPROM</source>
        <translation>EEPROM erases</translation>
    </message>
    <message>
        <source>impulsions de programmation trop courtes (&lt; %1 ms)</source>
        <translation>programming pulses too short (&lt; %1 ms)</translation>
    </message>
    <message>
        <source>écritures EEPROM refusées (protection)</source>
        <translation>EEPROM writes refused (protection)</translation>
    </message>
    <message>
        <source>EEPROM externe</source>
        <translation>external EEPROM</translation>
    </message>
    <message>
        <source>avec protection logicielle</source>
        <translation>with software protection</translation>
    </message>
    <message>
        <source>sans protection logicielle</source>
        <translation>without software protection</translation>
    </message>
    <message>
        <source>octets EEPROM externe écrits</source>
        <translation>external EEPROM bytes written</translation>
    </message>
    <message>
        <source>opcodes illégaux</source>
        <translation>illegal opcodes</translation>
    </message>
    <message>
        <source>changements de PD5</source>
        <translation>PD5 changes</translation>
    </message>
    <message>
        <source>PD5 à la fin</source>
        <translation>PD5 at the end</translation>
    </message>
    <message>
        <source>haut</source>
        <translation>high</translation>
    </message>
    <message>
        <source>bas</source>
        <translation>low</translation>
    </message>
    <message>
        <source>sur l&apos;erreur standard</source>
        <translation>on standard error</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire la trace %1 : %2</source>
        <translation>Cannot write the trace %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier VCD %1</source>
        <translation>Cannot write the VCD file %1</translation>
    </message>
    <message>
        <source> ; illégal</source>
        <translation> ; illegal</translation>
    </message>
    <message>
        <source>talvero-sim: câblage %1</source>
        <translation>talvero-sim: wiring %1</translation>
    </message>
    <message>
        <source>talvero-sim: câblage %1 (un pty ne transmet pas DTR et RTS : il faut un serveur qui les reçoit de l&apos;hôte)</source>
        <translation>talvero-sim: wiring %1 (a pty does not carry DTR and RTS: it takes a server that receives them from the host)</translation>
    </message>
    <message>
        <source>talvero-sim: %1 activé</source>
        <translation>talvero-sim: %1 asserted</translation>
    </message>
    <message>
        <source>talvero-sim: %1 désactivé</source>
        <translation>talvero-sim: %1 released</translation>
    </message>
    <message>
        <source>talvero-sim: la carte exécute le programme de son EEPROM</source>
        <translation>talvero-sim: the board runs the program in its EEPROM</translation>
    </message>
    <message>
        <source>  réinitialisations par la ligne (%1) : %2</source>
        <translation>  resets by the line (%1): %2</translation>
    </message>
    <message>
        <source>--rfc2217 sert la carte sur le réseau, sans pseudo-terminal : ni --link, ni --run avec lui.</source>
        <translation>--rfc2217 serves the board on the network, without a pseudo-terminal: neither --link nor --run with it.</translation>
    </message>
    <message>
        <source>--wiring et --running ne servent pas avec --run : ce mode n&apos;a pas de port.</source>
        <translation>--wiring and --running do not go with --run: that mode has no port.</translation>
    </message>
    <message>
        <source>68HC11 simulé sur un pseudo-terminal ou en RFC 2217, ou, avec --run, un programme exécuté sans hôte.</source>
        <translation>Simulated 68HC11 on a pseudo-terminal or over RFC 2217, or, with --run, a program run with no host.</translation>
    </message>
    <message>
        <source>sert la carte en RFC 2217 (talvero-cli --port rfc2217://HÔTE:PORT) au lieu d&apos;un pseudo-terminal ; HÔTE 127.0.0.1 par défaut, PORT 0 : un port libre</source>
        <translation>serves the board over RFC 2217 (talvero-cli --port rfc2217://HOST:PORT) instead of a pseudo-terminal; HOST 127.0.0.1 by default, PORT 0: a free port</translation>
    </message>
    <message>
        <source>[HÔTE:]PORT</source>
        <translation>[HOST:]PORT</translation>
    </message>
    <message>
        <source>un port de 0 à 65535, précédé ou non d&apos;un hôte et de « : »</source>
        <translation>a port from 0 to 65535, with or without a host and &apos;:&apos; before it</translation>
    </message>
    <message>
        <source>Impossible d&apos;écouter sur %1 : %2</source>
        <translation>Cannot listen on %1: %2</translation>
    </message>
    <message>
        <source>%1 bauds (%2 octets)</source>
        <translation>%1 baud (%2 bytes)</translation>
    </message>
    <message>
        <source>, puis %1 bauds (%2 octets)</source>
        <translation>, then %1 baud (%2 bytes)</translation>
    </message>
    <message>
        <source>vitesses de l&apos;hôte</source>
        <translation>host speeds</translation>
    </message>
    <message>
        <source>%1 Ko, %2-%3, %4, %5, cycle d&apos;écriture de %6 ms</source>
        <translation>%1 KB, %2-%3, %4, %5, write cycle of %6 ms</translation>
    </message>
    <message>
        <source>pages de %1 octets</source>
        <translation>pages of %1 bytes</translation>
    </message>
    <message>
        <source>sans mode page</source>
        <translation>no page mode</translation>
    </message>
</context>
<context>
    <name>talvero::gui::TAideCommandes</name>
    <message>
        <source>Aide sur les commandes</source>
        <translation>Help on the commands</translation>
    </message>
    <message>
        <source>Déplacer le pointeur...</source>
        <translation>Move the pointer...</translation>
    </message>
    <message>
        <source>- Déplacer le pointeur sur un composant pour avoir </source>
        <translation>- Move the pointer onto a control to see </translation>
    </message>
    <message>
        <source>une déscription.</source>
        <translation>its description.</translation>
    </message>
</context>
<context>
    <name>talvero::gui::TForm1</name>
    <message>
        <source>Charger Fichier $19</source>
        <translation>Load $19 File</translation>
    </message>
    <message>
        <source>Programmer mcu</source>
        <translation>Program mcu</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>A propos de Talvero</source>
        <translation>About Talvero</translation>
    </message>
    <message>
        <source>Aide visuelle (OFF)</source>
        <translation>Visual help (OFF)</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Fichier chargé</source>
        <translation>Loaded file</translation>
    </message>
    <message>
        <source>TAILLE DU FICHIER :</source>
        <translation>FILE SIZE :</translation>
    </message>
    <message>
        <source>Octet(s)</source>
        <translation>Byte(s)</translation>
    </message>
    <message>
        <source>DE ($????) A ($????)</source>
        <translation>FROM ($????) TO ($????)</translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; RAM</source>
        <translation>PROGRAMMING PROGRESS &gt; RAM</translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; EEPROM</source>
        <translation>PROGRAMMING PROGRESS &gt; EEPROM</translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation>MCU TYPE.. :</translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation>NOT SELECTED</translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation>EEPROM.... :</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>B</translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation>RAM :</translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation>USED...... :</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Free:</translation>
    </message>
    <message>
        <source>Aide visuelle (ON)</source>
        <translation>Visual help (ON)</translation>
    </message>
</context>
<context>
    <name>talvero::gui::TMcuInfos</name>
    <message>
        <source>Informations Mcu</source>
        <translation>MCU information</translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation>MCU TYPE.. :</translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation>NOT SELECTED</translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation>EEPROM.... :</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>B</translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation>RAM :</translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation>USED...... :</translation>
    </message>
    <message>
        <source>Libre :</source>
        <translation>Free :</translation>
    </message>
    <message>
        <source>Mémoire de la cible (talker de vérification, rien n&apos;est écrit)</source>
        <translation>Target memory (verifying talker, nothing is written)</translation>
    </message>
    <message>
        <source>Lire l&apos;EEPROM vers un fichier S19...</source>
        <translation>Read the EEPROM to an S19 file...</translation>
    </message>
    <message>
        <source>Lit toute l&apos;EEPROM de la cible du fichier chargé et l&apos;enregistre en S19.</source>
        <translation>Reads the whole EEPROM of the loaded file&apos;s target and saves it as S19.</translation>
    </message>
    <message>
        <source>Comparer au fichier chargé</source>
        <translation>Compare with the loaded file</translation>
    </message>
    <message>
        <source>Relit la mémoire aux adresses du fichier chargé et la compare au fichier.</source>
        <translation>Reads the memory back at the loaded file&apos;s addresses and compares it with the file.</translation>
    </message>
</context>
<context>
    <name>talvero::gui::Tabout</name>
    <message>
        <source>TALVERO V %1
===============================

Tout d&apos;abort, merci d&apos;utiliser ce programme.

J&apos;ai mis longtemp pour le faire, et il est loin 
d&apos;être terminé.

C&apos;est pourquoi, si vous avez des suggestions à 
me faire, j&apos;en tiendrai compte.

Pour toutes suggestions et commentaires, 
ecrivez-moi.

PAGEWEB : https://talvero.example.org
E-MAIL : contact@talvero.example.org

TALVERO V %2 
===============================
© 2026 Les auteurs de Talvero

 
 
 
 


Merci.</source>
        <translation>TALVERO V %1
===============================

First of all, thank you for using this program.

It took me a long time to write, and it is far 
from finished.

That is why, if you have any suggestions 
for me, I will take them into account.

For all suggestions and comments, 
write to me.

WEB PAGE : https://talvero.example.org
E-MAIL : contact@talvero.example.org

TALVERO V %2 
===============================
© 2026 The Talvero authors

 
 
 
 


Thank you.</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>talvero::gui::Tconfig</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Moniteur</source>
        <translation>Log panel</translation>
    </message>
    <message>
        <source>Talker externe</source>
        <translation>External talker</translation>
    </message>
    <message>
        <source>Ouvrir S19 au démarrage</source>
        <translation>Open S19 at start</translation>
    </message>
    <message>
        <source>Fichier talker</source>
        <translation>Talker file</translation>
    </message>
    <message>
        <source>Chemin de programmation</source>
        <translation>Programming path</translation>
    </message>
    <message>
        <source>Programmation vérifiée (relecture de la mémoire)</source>
        <translation>Verified programming (the memory is read back)</translation>
    </message>
    <message>
        <source>Par flux (le talker efface toute l&apos;EEPROM interne ; seul l&apos;écho est contrôlé)</source>
        <translation>Stream (the talker erases the whole internal EEPROM; only the echo is checked)</translation>
    </message>
    <message>
        <source>Charger un Talker</source>
        <translation>Load a talker</translation>
    </message>
    <message>
        <source>Fichier S19|*.s19|Tous les fichiers|*.*</source>
        <translation>S19 file|*.s19|All files|*.*</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas sélectionner de Talker</source>
        <translation>You have not chosen a talker</translation>
    </message>
    <message>
        <source>→ aucun périphérique</source>
        <translation>→ no device</translation>
    </message>
    <message>
        <source>→ %1 (présent)</source>
        <translation>→ %1 (present)</translation>
    </message>
    <message>
        <source>→ %1 (absent)</source>
        <translation>→ %1 (absent)</translation>
    </message>
    <message>
        <source>→ %1 (réseau)</source>
        <translation>→ %1 (network)</translation>
    </message>
</context>
</TS>
