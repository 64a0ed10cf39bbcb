"""Orca with its speech written as text, for the end-to-end tests.

Starts Orca as /usr/bin/orca does, with one speech server of its own: this
module, which Orca loads by the name its settings give (speechServerFactory)
and which appends every utterance, one line each, to
the file that OMBRELIS_SPEECH_LOG names, instead of speaking it.

Orca refuses to start where another Orca of the same user runs, and its
--replace would end that one: this Orca neither looks for others nor takes
the process name by which they look for it.

Usage: orca_capture.py -u PREFS_DIR  (Debian's python3, which has pyatspi)
"""
import os
import runpy
import sys

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _instance = None

    @staticmethod
    def getFactoryName():
        return "speech written as text"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._instance is None:
            SpeechServer._instance = SpeechServer()
        return SpeechServer._instance

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._instance = None

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["OMBRELIS_SPEECH_LOG"], "a", encoding="utf-8", buffering=1)

    def _write(self, text):
        text = " ".join(str(text).splitlines()).strip()
        if text:
            self._log.write(text + "\n")

    def getInfo(self):
        return [self.getFactoryName(), "text"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            self._write(context.utterance)

    # Voice, rate, pitch and the like mean nothing to text.
    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass


if __name__ == "__main__":
    # Orca imports its speech server by name: this very module.
    sys.modules["orca_capture"] = sys.modules[__name__]
    launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
    main = launcher["main"]
    main.__globals__["otherOrcas"] = lambda: []
    main.__globals__["setProcessName"] = lambda name: None
    sys.exit(main())
