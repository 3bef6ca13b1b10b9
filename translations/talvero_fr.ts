<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr">
<context>
    <name>Dialogs</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoverDescriptions</name>
    <message>
        <source>Charger un fichier S19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour charger un fichier S19.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Teste la validitée du fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer le mcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer le mcu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour programmer le mcu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer le logiciel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour Configurer le logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Le port Com, Divers, Talker externe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos de ce logiciel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour voir les informations de ce le logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Copyright, license d&apos;utilisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide visuelle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour voir la déscription des différents composants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour quitter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répertoire...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Répertoire du fichier chargé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Nom du fichier chargé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille du fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche la taille du fichier chargé, l&apos;adresse de départ et fin dans l&apos;Eeprom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, la RAM du MCU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, l&apos;EEPROM du MCU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type MCU...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche le type de mcu que le programme utilise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Seul le mode automatique marche, mais si vous utilisez un autre MCU, cela ne changera en rien, il se programmera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Supporte les 68HC11Ax,Ex,F1 et 68HC811E2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spécification mémoire...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche les spécification memoire du mcu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Taille Eeprom (interne) et taille de la Ram.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Avertissement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abandon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retenter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Programmation des 68HC11 : fichiers S19, port série ou 68HC11 simulé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune commande donnée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmdline</name>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;option %1 attend une valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur incorrecte pour %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les options %1 et %2 ne vont pas ensemble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument obligatoire absent : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de commande incorrecte (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMANDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMANDES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affiche cette aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affiche la version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>langue des textes : fr ou en (sinon celle de LANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr ou en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commandes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commande inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument inattendu : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir « %1 --help ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::TAideCommandes</name>
    <message>
        <source>Aide sur les commandes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer le pointeur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Déplacer le pointeur sur un composant pour avoir </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une déscription.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::TForm1</name>
    <message>
        <source>Charger Fichier $19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer mcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos de Talvero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide visuelle (OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier chargé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAILLE DU FICHIER :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octet(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE ($????) A ($????)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide visuelle (ON)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::TMcuInfos</name>
    <message>
        <source>Informations Mcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire de la cible (talker de vérification, rien n&apos;est écrit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lire l&apos;EEPROM vers un fichier S19...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lit toute l&apos;EEPROM de la cible du fichier chargé et l&apos;enregistre en S19.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparer au fichier chargé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relit la mémoire aux adresses du fichier chargé et la compare au fichier.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::Tconfig</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moniteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir S19 au démarrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier talker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin de programmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation vérifiée (relecture de la mémoire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par flux (le talker efface toute l&apos;EEPROM interne ; seul l&apos;écho est contrôlé)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger un Talker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier S19|*.s19|Tous les fichiers|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas sélectionner de Talker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ aucun périphérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1 (présent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1 (absent)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
