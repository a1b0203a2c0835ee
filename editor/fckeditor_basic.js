/*
 * The editor page of Tavlo Desktop: wraps the Jodit editor and offers the
 * program the fields and functions it works with:
 *   tDesc      the program writes the HTML to show here, then calls setHtmlContents()
 *   tDesc1     getHtmlContents() copies the edited HTML here for the program to read
 *   hDirty     "true" once the user changed the content, "false" after resetDirty()
 * The functions are defined only once the editor is up, so the program can tell
 * a working page from a broken one.
 */
(function () {
    'use strict';

    function field(name) {
        return document.getElementById(name);
    }

    // The program names its language; an unknown one falls back on English.
    var language = new URLSearchParams(window.location.search).get('lang') || 'en';
    if (!Jodit.lang || !Jodit.lang[language]) {
        language = 'en';
    }

    var editor = Jodit.make('#editorArea', {
        language: language,
        height: '100%',
        minHeight: 80,
        allowResizeX: false,
        allowResizeY: false,
        toolbarAdaptive: false,
        toolbarSticky: false,
        statusbar: false,
        showCharsCounter: false,
        showWordsCounter: false,
        showXPathInStatusbar: false,
        hidePoweredByJodit: true,
        saveModeInStorage: false,
        buttons: [
            'bold', 'italic', 'underline', 'strikethrough', '|',
            'ul', 'ol', 'outdent', 'indent', '|',
            'paragraph', 'fontsize', 'brush', 'align', '|',
            'link', 'image', 'table', 'hr', '|',
            'undo', 'redo', 'eraser', '|',
            'source'
        ],
        // Everything stays on this machine: no editor or formatter from the web.
        sourceEditor: 'area',
        beautifyHTML: false,
        sourceEditorCDNUrlsJS: [],
        beautifyHTMLCDNUrlsJS: [],
        disablePlugins: [
            'about', 'ai-assistant', 'powered-by-jodit', 'iframe', 'video', 'media',
            'file', 'print', 'preview', 'paste-storage', 'wrap-nodes'
        ],
        link: {
            processVideoLink: false,
            followOnDblClick: false
        },
        // Pictures picked from disk are kept inside the note.
        uploader: {
            insertImageAsBase64URI: true
        },
        // The user's HTML is kept as written. Nothing in it can run here: the
        // page's content security policy forbids every script but this page's own.
        cleanHTML: {
            replaceNBSP: false,
            fillEmptyParagraph: false,
            removeEmptyElements: false,
            replaceOldTags: false,
            allowTags: false,
            denyTags: false,
            removeOnError: false,
            removeEventAttributes: false,
            safeJavaScriptLink: false,
            safeLinksTarget: false,
            sandboxIframesInContent: false,
            convertUnsafeEmbeds: false,
            collapseEmptyValueToEmptyString: false
        }
    });

    // The content as last loaded or saved; the user changed it when it differs.
    var baseline = editor.value;
    var loading = false;

    function markDirty() {
        if (field('hDirty').value !== 'true') {
            field('hDirty').value = 'true';
            console.info('tavlo-editor:changed');
        }
    }

    // Typing, deleting and pasting are seen at once; toolbar commands and the
    // source view through the editor's change event.
    editor.container.addEventListener('input', function (event) {
        var target = event.target;
        if (!loading && target && target.closest && target.closest('.jodit-wysiwyg, .jodit-source')) {
            markDirty();
        }
    }, true);
    editor.e.on('change', function (value) {
        if (!loading && value !== baseline) {
            markDirty();
        }
    });

    // Tab indents the text instead of leaving the editor; lists and tables
    // keep their own meaning of Tab.
    editor.e.on('keydown', function (event) {
        if (event.key !== 'Tab' || event.defaultPrevented || event.shiftKey || event.ctrlKey ||
            event.altKey || event.metaKey || editor.getMode() !== Jodit.MODE_WYSIWYG) {
            return;
        }
        editor.s.insertHTML('&nbsp;&nbsp;&nbsp;&nbsp;');
        return false;
    });

    // The source view hands its text to the editor with a short delay; a save
    // right after typing there must not miss it.
    function takeSourceView() {
        if (editor.getMode() !== Jodit.MODE_SOURCE) {
            return;
        }
        var mirror = editor.container.querySelector('.jodit-source__mirror');
        if (mirror && mirror.value !== editor.value) {
            editor.value = mirror.value;
        }
    }

    window.setHtmlContents = function () {
        loading = true;
        try {
            editor.value = field('tDesc').value;
            // Undo must not bring back the content of the item shown before.
            editor.history.clear();
        } finally {
            loading = false;
        }
        baseline = editor.value;
        field('hDirty').value = 'false';
    };

    window.getHtmlContents = function () {
        takeSourceView();
        field('tDesc1').value = editor.value;
    };

    // A preview shows the note without letting it be changed.
    window.setReadOnly = function (on) {
        editor.setReadOnly(!!on);
    };

    window.resetDirty = function () {
        takeSourceView();
        baseline = editor.value;
        field('hDirty').value = 'false';
    };
})();
